// The results files of the survey-correction engines.
#include "engines/surveys/SurveyCorrections.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/SurveyAngles.h"

#include <cmath>

namespace {

// Most candidates a search range may have: beyond it a mistyped step would
// exhaust memory and time.
inline constexpr double kMsaMaxCandidates = 1000000.0;

// A table value of the least-squares file: "%.8f" and a TAB; an empty entry
// (or one that could not be computed) a TAB alone.
void AppendLsqValue(std::string& text, double value) {
    if (value != kMsaEmpty && std::isfinite(value))
        text += FormatFixed(value, 8);
    text += '\t';
}

// A results cell: the value with `decimals` and a TAB; a value that could not
// be computed reads 0, so the file never holds "nan".
void AppendMagSpacingValue(std::string& text, double value, int decimals) {
    text += FormatFixed(std::isfinite(value) ? value : 0.0, decimals);
    text += '\t';
}

// Half-angle of the cone about the horizontal magnetic east-west line inside
// which the short-collar correction cannot be trusted.
inline constexpr double kShortCollarIllConditionedCone = 15.0; // degrees

} // namespace

bool ShortCollarIllConditioned(double inclination, double magneticAzimuth) {
    const double eastComponent = std::sin(inclination * kDegToRad) * std::sin(magneticAzimuth * kDegToRad);
    return std::fabs(eastComponent) >= std::cos(kShortCollarIllConditionedCone * kDegToRad);
}

int MsaCandidateCount(const MsaSearchRange& range) {
    if (!std::isfinite(range.start) || !std::isfinite(range.stop) || !std::isfinite(range.step) ||
        range.step <= 0.0 || range.stop < range.start)
        return 0;
    const double steps = std::floor((range.stop - range.start) / range.step + 1e-9);
    if (!(steps + 1.0 <= kMsaMaxCandidates))
        return 0;
    return static_cast<int>(steps) + 1;
}

std::string LsqDataFileText(const std::vector<MsaSearchRow>& table) {
    std::string text = "BIAS\tSCALE FACTOR\tLSQ BX\tLSQ BY\tLSQ BZ\tLSQ SX\tLSQ SY\tLSQ SZ\r\n";
    text.reserve(text.size() + table.size() * 100);
    for (const MsaSearchRow& row : table) {
        for (double value : {row.bias, row.scaleFactor, row.lsqBx, row.lsqBy, row.lsqBz, row.lsqSx, row.lsqSy,
                             row.lsqSz})
            AppendLsqValue(text, value);
        text += "\r\n";
    }
    return text;
}

std::string MagSpacingResultsText(const MagneticInterferenceResult& result, double lengthFactor) {
    std::string text = "\tMD\tInc\tAzi\tDelta Bz\tDelta Azimuth\tDelta Dip\tDelta HL\tTheoretical Bz\tSCC Delta Azi\t\r\n";
    int number = 0;
    for (const MagneticInterferenceStation& s : result.stations) {
        text += FormatInt(++number);
        text += '\t';
        const AxialInterference& v = s.values;
        for (double value : {s.md, s.inclination, s.azimuth, v.deltaBz, v.deltaAzimuth, v.deltaDip, v.deltaHl,
                             v.theoreticalBz, v.sccDeltaAzimuth})
            AppendMagSpacingValue(text, value, 2);
        text += "\r\n";
    }
    text += "#####\r\n";
    const MagneticGeometry& g = result.geometry;
    for (size_t i = 0; i < g.l.size(); ++i) {
        text += "L" + FormatInt(static_cast<long long>(i) + 1) + "\t";
        AppendMagSpacingValue(text, lengthFactor != 0.0 ? g.l[i] / lengthFactor : g.l[i], 2);
    }
    text += "\r\n";
    for (size_t i = 0; i < g.p.size(); ++i) {
        text += "P" + FormatInt(static_cast<long long>(i) + 1) + "\t";
        AppendMagSpacingValue(text, g.p[i], 2);
    }
    text += "\r\nDip\t";
    AppendMagSpacingValue(text, result.dip, 3);
    text += "HL\t";
    AppendMagSpacingValue(text, result.totalField, 3);
    text += "Calc Type\t" + FormatInt(g.type) + "\t\r\n";
    return text;
}

std::string MagnetometerUnitLabel(int magUnit) {
    switch (magUnit) {
    case 2:
        return "(uT)";
    case 3:
    case 4:
        return "(nT)";
    case 5:
    case 6:
        return "(Gs)";
    default:
        return "(mV)";
    }
}

double MicroteslaPerMagnetometerReading(int magUnit) {
    switch (magUnit) {
    case 2:
        return 1.0;
    case 3:
    case 4:
        return 0.001;
    default:
        return 100.0;
    }
}

bool MagnetometerReadingsOutsideEarthField(double hx, double hy, double hz, int magUnit) {
    const double field = std::hypot(hx, hy, hz) * MicroteslaPerMagnetometerReading(magUnit);
    return !(field >= 10.0 && field <= 100.0);
}

std::string MagnetometerRangeNote(int magUnit) {
    return "HX, HY and HZ are read in " + MagnetometerUnitLabel(magUnit).substr(1, 2) +
           " (Units > Magnetics). Violet: the station's three readings make a total field outside 10 to 100 uT "
           "in that unit, where no earth field lies: the tool reads in another unit than the one chosen.";
}
