#include "document/UnplacedDepthNote.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/hydraulics/PressurePrognosis.h"

std::string UnplacedDepthNote(const std::string& whose, double md, const PrognosisPath& path,
                              const std::string& lengthUnit, const std::string& consequence) {
    double tvd = 0.0, inclination = 0.0;
    if (!(md > 0.0) || path.At(md, tvd, inclination))
        return {};
    double endMd = 0.0, endTvd = 0.0;
    const std::string where = path.Td(endMd, endTvd) ? " lies beyond the survey listing, which ends at " +
                                                           FormatFixed(endMd, 2) + " " + lengthUnit + " MD"
                                                     : " is not on the survey listing";
    return "The " + whose + "'s MD " + FormatFixed(md, 2) + " " + lengthUnit + where + ": its TVD is not known, and " +
           consequence + ".";
}
