#include "project/ProjectFileFields.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/TextFields.h"
#include "project/TextTokens.h"

#include <cmath>

namespace {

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

int FieldReadInt(FieldRead read, const std::string& token) {
    switch (read) {
    case FieldRead::Number:
    case FieldRead::NumberIfSet: return TextToInt(token);
    case FieldRead::WholeIfSet: return TextToTruncatedInt(token);
    case FieldRead::Flag: return token == "1" ? 1 : 0;
    case FieldRead::Real: return static_cast<int>(TextToDouble(token));
    default: return CAtoi(token);
    }
}

double FieldReadDouble(FieldRead read, const std::string& token) {
    switch (read) {
    case FieldRead::Real: return TextToDouble(token);
    case FieldRead::Number:
    case FieldRead::NumberIfSet: return TextToInt(token);
    case FieldRead::Int:
    case FieldRead::IntIfSet: return CAtoi(token);
    case FieldRead::WholeIfSet: return TextToTruncatedInt(token);
    default: {
        double value = CAtof(token);
        return std::isfinite(value) ? value : 0.0;
    }
    }
}

std::string FieldWriteInt(int value, IntForm form, int limit) {
    switch (form) {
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

ProjectField IntField(IntAt at, FieldRead read, IntForm form, int limit) {
    return {[at, form, limit](ProjectDocument& d) { return FieldWriteInt(at(d), form, limit); },
            [at, read](ProjectDocument& d, const std::string& token) {
                if (read == FieldRead::Ignored || (FieldReadsOnlyWhenSet(read) && token.empty()))
                    return;
                at(d) = FieldReadInt(read, token);
            }};
}

ProjectField ChoiceField(IntAt at, FieldRead read, int entries) {
    return {[at](ProjectDocument& d) { return FormatInt(at(d)); },
            [at, read, entries](ProjectDocument& d, const std::string& token) {
                if (read == FieldRead::Ignored || (FieldReadsOnlyWhenSet(read) && token.empty()))
                    return;
                int index = CAtoi(token);
                // A box cannot select an entry it does not have: nothing is selected.
                if (index < -1 || (entries > 0 && index >= entries))
                    index = -1;
                at(d) = index;
            }};
}

ProjectField DoubleField(DoubleAt at, int decimals, FieldRead read) {
    return {[at, decimals](ProjectDocument& d) { return FormatFixed(at(d), decimals); },
            [at, read](ProjectDocument& d, const std::string& token) {
                if (read == FieldRead::Ignored || (FieldReadsOnlyWhenSet(read) && token.empty()))
                    return;
                at(d) = FieldReadDouble(read, token);
            }};
}

ProjectField WholeDoubleField(DoubleAt at, FieldRead read) {
    return {[at](ProjectDocument& d) {
                double value = std::trunc(at(d));
                return std::isfinite(value) && std::fabs(value) < 2.0e9 ? FormatInt(static_cast<long long>(value))
                                                                        : std::string("0");
            },
            [at, read](ProjectDocument& d, const std::string& token) {
                if (read == FieldRead::Ignored || (FieldReadsOnlyWhenSet(read) && token.empty()))
                    return;
                at(d) = FieldReadInt(read, token);
            }};
}

ProjectField ColourField(ColourAt at, FieldRead read) {
    return {[at](ProjectDocument& d) { return FormatInt(static_cast<long long>(at(d))); },
            [at, read](ProjectDocument& d, const std::string& token) {
                if (read == FieldRead::Ignored || (FieldReadsOnlyWhenSet(read) && token.empty()))
                    return;
                double value = std::trunc(CAtof(token));
                if (!std::isfinite(value) || std::fabs(value) > 9.0e18)
                    value = 0.0;
                at(d) = static_cast<unsigned int>(static_cast<long long>(value)); // kept modulo 2^32
            }};
}

ProjectField ConstField(std::string text) {
    return {[text](ProjectDocument&) { return text; }, [](ProjectDocument&, const std::string&) {}};
}

ProjectField HashFree(ProjectField field) {
    auto read = field.read;
    field.read = [read](ProjectDocument& d, const std::string& token) {
        if (token.find('#') == std::string::npos)
            read(d, token);
    };
    return field;
}
