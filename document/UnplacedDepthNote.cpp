/*
 * Builds the sentence a window shows when a depth cannot be worked, or an empty string when there
 * is nothing to say. The first function covers a depth off the survey path, the second a depth on
 * the path for which the table has no value, so at most one of them speaks for the same depth and
 * path.
 */
#include "document/UnplacedDepthNote.h"

#include "base/LocaleFreeNumbers.h"

std::string UnplacedDepthNote(const std::string& whose, double md, const PrognosisPath& path,
                              const std::string& lengthUnit, const std::string& consequence) {
    double tvd = 0.0, inclination = 0.0;
    // Written as a negated comparison so that a NaN depth also returns empty, as zero and negative
    // ones do.
    if (!(md > 0.0) || path.At(md, tvd, inclination))
        return {};
    double endMd = 0.0, endTvd = 0.0;
    // Td runs before the branch is chosen, so endMd is read only after a successful call has set
    // it.
    const std::string where = path.Td(endMd, endTvd) ? " lies beyond the survey listing, which ends at " +
                                                           FormatFixed(endMd, 2) + " " + lengthUnit + " MD"
                                                     : " is not on the survey listing";
    return "The " + whose + "'s MD " + FormatFixed(md, 2) + " " + lengthUnit + where + ": its TVD is not known, and " +
           consequence + ".";
}

std::string TableEndNote(const std::string& whose, double md, const PressurePrognosis& prognosis,
                         PrognosisKind curve, const std::string& lengthUnit, const std::string& consequence) {
    double tvd = 0.0, inclination = 0.0;
    if (!(md > 0.0) || !prognosis.Path().At(md, tvd, inclination) ||
        prognosis.AtMd(curve, md, PrognosisSide::OpenHole) != kPrognosisMissing)
        return {};
    const std::string table = curve == PrognosisKind::Pore ? "pore" : "fracture";
    const std::string unknown = "the " + table + " EMW there is not known, and " + consequence + ".";
    const PrognosisCurve& rows = prognosis.CurveOf(curve);
    // With no rows there is no deepest depth to quote, so this case needs its own wording.
    if (rows.Empty())
        return "The " + table + " table holds no EMW for the " + whose + ": " + unknown;
    // Both depths in the sentence must be of the kind the table is read by; tvd was filled by the
    // path lookup in the guard above.
    const bool byTvd = rows.ReadByTvd();
    const std::string kind = byTvd ? "TVD" : "MD";
    return "The " + table + " table ends at " + FormatFixed(rows.DeepestDepth(), 2) + " " + lengthUnit + " " + kind +
           ", above the " + whose + "'s " + kind + " " + FormatFixed(byTvd ? tvd : md, 2) + " " + lengthUnit + ": " +
           unknown;
}
