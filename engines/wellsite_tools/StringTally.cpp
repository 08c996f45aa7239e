#include "engines/wellsite_tools/StringTally.h"

std::vector<StringTallyRow> NumberStringTally(const std::vector<TallyJoint>& joints, double startDepth) {
    std::vector<StringTallyRow> rows;
    rows.reserve(joints.size());
    double depth = startDepth;
    for (const TallyJoint& joint : joints) {
        if (joint.excluded)
            continue;
        depth += joint.length;
        rows.push_back(StringTallyRow{static_cast<int>(rows.size()) + 1, joint.length, 0, depth});
    }
    const int count = static_cast<int>(rows.size());
    for (StringTallyRow& row : rows)
        row.jointsBelow = count - row.jointNumber;
    return rows;
}
