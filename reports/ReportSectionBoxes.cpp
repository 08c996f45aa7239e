#include "reports/ReportSectionBoxes.h"

namespace {

constexpr int kHyd = kReportHydraulics;
constexpr int kTnd = kReportTorqueDrag;
constexpr int kSag = kReportBhaSag;
constexpr int kMag = kReportNonMagSpacing;
constexpr int kSvy = kReportSurveys;
constexpr int kOpt = kReportOptionsPage;

// The texts are the window's own, spellings included.
constexpr std::array<ReportSectionBox, kReportFlagCount> kBoxes{{
    {0, kTnd, "Standoff Data", 223, 147},
    {1, kTnd, "Standoff Summary", 223, 123},
    {2, kTnd, "Standoff Chart", 223, 135},
    {3, kTnd, "T D Summary", 223, 111},
    {4, kHyd, "Hyd. Summary", 224, 36},
    {5, kHyd, "BHA Overview", 14, 19},
    {6, kHyd, "Engineering parameters", 14, 37},
    {7, kHyd, "Bit hydraulics", 14, 55},
    {8, kHyd, "Standpipe Pressures", 14, 91},
    {9, kHyd, "ECD's", 14, 109},
    {10, kHyd, "Surge and Swab", 14, 127},
    {11, kHyd, "Drillstring pressure loss summary", 14, 145},
    {12, kHyd, "SPP chart", 134, 18},
    {13, kHyd, "ECD Chart", 134, 36},
    {14, kHyd, "Surge and swab chart", 134, 54},
    {15, kHyd, "Annular velocity chart", 134, 72},
    {16, kHyd, "CCI Chart", 134, 90},
    {17, kHyd, "Cuttings % Chart", 134, 108},
    {18, kHyd, "Actual Surveys", 14, 73},
    {19, kHyd, "Wellplan Surveys", 134, 126},
    {20, kHyd, "Min Flow Chart", 224, 54},
    {21, kOpt, "Include company logo", 157, 39},
    {22, kOpt, "Include cover page", 157, 49},
    {23, kOpt, "Include header", 157, 59},
    {24, kOpt, "Include footer", 157, 69},
    {25, kTnd, "BHA Overview", 17, 15},
    {26, kTnd, "Engineering parameters", 17, 27},
    {27, kTnd, "Hookloads", 17, 39},
    {28, kTnd, "Off Bottom tensions", 17, 51},
    {29, kTnd, "On Bottom tensions", 17, 63},
    {30, kTnd, "On / Off Bottom torque", 17, 75},
    {31, kTnd, "On/ Off btm torque ss", 17, 87},
    {32, kTnd, "Reaming hookloads", 17, 99},
    {33, kTnd, "Reaming torques", 17, 111},
    {34, kTnd, "Apparent WOB", 17, 123},
    {35, kTnd, "Apparent overpull", 17, 135},
    {36, kTnd, "Apparent WOB ss", 17, 147},
    {37, kTnd, "Apparent overpull ss", 17, 159},
    {38, kTnd, "Hookload chart", 110, 15},
    {39, kTnd, "On bottom tension chart", 110, 27},
    {40, kTnd, "Off bottom tension chart", 110, 39},
    {41, kTnd, "On / Off btm torque chart", 110, 51},
    {42, kTnd, "On / Off btm torque ss chart", 110, 63},
    {43, kTnd, "Reaming hookloads chart", 110, 75},
    {44, kTnd, "Reaming torques chart", 110, 87},
    {45, kTnd, "Apparent WOB chart", 110, 99},
    {46, kTnd, "Apparent WOB snapshot chart", 110, 111},
    {47, kTnd, "Apparent overpull chart", 110, 123},
    {48, kTnd, "Apparent overpull ss chart", 110, 135},
    {49, kTnd, "Actual Surveys", 223, 15},
    {50, kTnd, "Sideforce chart", 110, 147},
    {51, kTnd, "Pipe Stretch", 223, 39},
    {52, kTnd, "Pipe wraps", 223, 51},
    {53, kTnd, "Pipe stretch chart", 223, 63},
    {54, kTnd, "Pipe wraps chart", 223, 75},
    {55, kTnd, "Sideforces", 110, 160},
    {56, kTnd, "Wellplan Surveys", 223, 27},
    {57, kSag, "BHA Overview and Calculation Parameters", 17, 15},
    {58, kSag, "BHA Trend and SAG Correction Data", 17, 30},
    {59, kSag, "BHA Deflected Shape and Slope Charts", 17, 46},
    {60, kMag, "BHA Overview", 17, 15},
    {61, kMag, "Mag spacing data", 18, 32},
    {62, kSvy, "BHA Overview", 17, 15},
    {63, kSvy, "Raw surveys", 17, 35},
    {64, kTnd, "Plan View", 223, 87},
    {65, kTnd, "Section View", 223, 99},
    {66, kHyd, "Plan View Chart", 134, 144},
    {67, kHyd, "Section View Chart", 224, 18},
    {68, kSvy, "Actual surveys", 17, 53},
    {69, kSvy, "Planned surveys", 17, 72},
}};

// Fields 2 to 68 of a template line, in field order.
constexpr std::array<int, kTemplateLastFlagField - kTemplateFirstFlagField + 1> kFieldFlags{
    0,  1,  2,  4,  3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23,
    24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46,
    47, 48, 49, 50, 55, 51, 52, 53, 54, 56, 64, 65, 66, 67, 57, 58, 59, 60, 61, 62, 63};

} // namespace

const std::array<ReportSectionBox, kReportFlagCount>& ReportSectionBoxes() {
    return kBoxes;
}

std::vector<ReportSectionBox> ReportPageBoxes(int page) {
    std::vector<ReportSectionBox> boxes;
    for (const ReportSectionBox& box : kBoxes)
        if (box.page == page)
            boxes.push_back(box);
    return boxes;
}

const std::array<std::string, kReportTypeCount>& ReportPageNames() {
    static const std::array<std::string, kReportTypeCount> names{"Hydraulics", "Torque and Drag",
                                                                 "BHA Analysis and SAG", "Non-Mag Spacing", "Surveys"};
    return names;
}

const std::array<int, kTemplateLastFlagField - kTemplateFirstFlagField + 1>& TemplateFieldFlags() {
    return kFieldFlags;
}
