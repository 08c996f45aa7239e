/*
 * Turns members of the document into tokens of the project file and back. Each builder pairs a
 * writer with a reader around one accessor, which is called anew on every use, so a field holds no
 * document and one table serves whichever document is passed in. Numeric readers first ask
 * FieldTakesToken; a refused token leaves the member as it was, and an accepted one is converted
 * by the field's FieldRead rule. Writers need a document they may change, since an accessor may
 * have to grow a list before it can return a reference.
 */
#include "project/ProjectFileFields.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/TextFields.h"
#include "document/ProjectDocument.h"
#include "project/TextTokens.h"

#include <climits>
#include <utility>
#include <cmath>

namespace {

// A new FieldRead that must skip empty tokens has to be listed here as well, or its empty tokens
// go on to the number conversion.
bool FieldReadsOnlyWhenSet(FieldRead read) {
    switch (read) {
    case FieldRead::CopyIfSet:
    case FieldRead::NumberIfSet:
    case FieldRead::RealIfSet:
    case FieldRead::IntIfSet:
    case FieldRead::WholeIfSet:
    case FieldRead::ChoiceIfSet: return true;
    default: return false;
    }
}

// Every numeric field reads its token through StoredFileNumber first: a
// token naming no finite number ("inf", "nan", 1e999) is refused and the
// field keeps its value, the new project's, as the chart ranges do.
bool FieldTakesToken(FieldRead read, const std::string& token) {
    if (read == FieldRead::Ignored || (FieldReadsOnlyWhenSet(read) && token.empty()))
        return false;
    return StoredFileNumber(token).has_value();
}

// Converting a double outside int's range is undefined in C++, so both ends are pinned first: 3e9
// gives INT_MAX. A NaN would pass both tests, so the value must be finite.
int SaturatedInt(double value) {
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

int FieldReadInt(FieldRead read, const std::string& token) {
    switch (read) {
    case FieldRead::Number:
    case FieldRead::NumberIfSet: return TextToInt(token);
    case FieldRead::WholeIfSet: return TextToTruncatedInt(token);
    case FieldRead::Flag: return token == "1" ? 1 : 0;
    case FieldRead::Real: return SaturatedInt(IsNumeric(token) == 1 ? *StoredFileNumber(token) : 0.0);
    default: return CAtoi(token);
    }
}

double FieldReadDouble(FieldRead read, const std::string& token) {
    switch (read) {
    case FieldRead::Real: return IsNumeric(token) == 1 ? *StoredFileNumber(token) : 0.0;
    case FieldRead::Number:
    case FieldRead::NumberIfSet: return TextToInt(token);
    case FieldRead::Int:
    case FieldRead::IntIfSet: return CAtoi(token);
    case FieldRead::WholeIfSet: return TextToTruncatedInt(token);
    // RealIfSet ends here. The dereference relies on the caller having asked FieldTakesToken about
    // the same token.
    default: return *StoredFileNumber(token);
    }
}

// The values of a new project: a number that is no finite number is written
// as the new project's value of its field.
ProjectDocument& NewProjectValues() {
    // Made on first use and kept until the process ends, so no destructor runs at exit.
    static ProjectDocument* const values = new ProjectDocument();
    return *values;
}

std::string FieldWriteInt(int value, IntForm form, int limit) {
    switch (form) {
    // With limit 6, UpTo writes 0 or 7 as an empty token; with limit 3, Capped writes 0, 3 and 9
    // all as "3".
    case IntForm::OneTwo: return value == 1 ? "1" : "2";
    case IntForm::OneZero: return value == 1 ? "1" : "0";
    case IntForm::UpTo: return value >= 1 && value <= limit ? FormatInt(value) : std::string();
    case IntForm::Capped: return value >= 1 && value < limit ? FormatInt(value) : FormatInt(limit);
    case IntForm::Decimal: break;
    }
    return FormatInt(value);
}

} // namespace

ProjectField TextField(TextAt at, FieldRead read) {
    return {[at](ProjectDocument& d) { return TabFieldText(at(d)); },
            [at, read](ProjectDocument& d, const std::string& token) {
                if (read == FieldRead::Ignored || (FieldReadsOnlyWhenSet(read) && token.empty()))
                    return;
                at(d) = token;
            }};
}

ProjectField OptionalTextField(TextAt at, FieldRead read) {
    ProjectField field = TextField(std::move(at), read);
    field.optional = true;
    return field;
}

ProjectField IntField(IntAt at, FieldRead read, IntForm form, int limit) {
    return {[at, form, limit](ProjectDocument& d) { return FieldWriteInt(at(d), form, limit); },
            [at, read](ProjectDocument& d, const std::string& token) {
                if (FieldTakesToken(read, token))
                    at(d) = FieldReadInt(read, token);
            }};
}

ProjectField ChoiceField(IntAt at, FieldRead read, int entries) {
    return {[at](ProjectDocument& d) { return FormatInt(at(d)); },
            [at, read, entries](ProjectDocument& d, const std::string& token) {
                if (!FieldTakesToken(read, token))
                    return;
                // With three entries, 2 is kept while 3 and -5 become -1; with entries 0 just the
                // lower bound is tested.
                int index = CAtoi(token);
                // A box cannot select an entry it does not have: nothing is selected.
                if (index < -1 || (entries > 0 && index >= entries))
                    index = -1;
                at(d) = index;
            }};
}

ProjectField DoubleField(DoubleAt at, int decimals, FieldRead read) {
    return {[at, decimals](ProjectDocument& d) {
                return StoredFileNumberText(at(d), decimals, at(NewProjectValues()));
            },
            [at, read](ProjectDocument& d, const std::string& token) {
                if (FieldTakesToken(read, token))
                    at(d) = FieldReadDouble(read, token);
            }};
}

ProjectField WholeDoubleField(DoubleAt at, FieldRead read) {
    return {[at](ProjectDocument& d) {
                // 12.9 is written as "12"; an infinite value, a NaN or a size of 2e9 and more is
                // written as "0".
                double value = std::trunc(at(d));
                return std::isfinite(value) && std::fabs(value) < 2.0e9 ? FormatInt(static_cast<long long>(value))
                                                                        : std::string("0");
            },
            [at, read](ProjectDocument& d, const std::string& token) {
                if (FieldTakesToken(read, token))
                    at(d) = FieldReadInt(read, token);
            }};
}

ProjectField ColourField(ColourAt at, FieldRead read) {
    return {[at](ProjectDocument& d) { return FormatInt(static_cast<long long>(at(d))); },
            [at, read](ProjectDocument& d, const std::string& token) {
                if (!FieldTakesToken(read, token))
                    return;
                // The bound lies below 2^63, which keeps the conversion to long long defined.
                // Going through long long also gives negative tokens a value: -1 becomes
                // 4294967295.
                double value = std::trunc(*StoredFileNumber(token));
                if (std::fabs(value) > 9.0e18)
                    value = 0.0;
                at(d) = static_cast<unsigned int>(static_cast<long long>(value)); // kept modulo 2^32
            }};
}

ProjectField ConstField(std::string text) {
    return {[text](ProjectDocument&) { return text; }, [](ProjectDocument&, const std::string&) {}};
}

ProjectField HashFree(ProjectField field) {
    // The old reader is copied out first, because the new one replaces it in the same field and
    // still has to call it.
    auto read = field.read;
    field.read = [read](ProjectDocument& d, const std::string& token) {
        if (token.find('#') == std::string::npos)
            read(d, token);
    };
    return field;
}
