#include "engines/wellsite_tools/StickUp.h"

#include <utility>

StickUpRow FindStickUp(const std::vector<StringTallyRow>& runningString, double value) {
    StickUpRow row;
    row.value = value;
    double total = 0.0;
    for (const StringTallyRow& joint : runningString) {
        total += joint.length;
        if (total > value) {
            row.joint = joint.jointNumber;
            row.stickUp = total - value;
            return row;
        }
    }
    row.joint = -1;
    row.stickUp = -value;
    return row;
}

std::vector<StickUpRow> CalcStickUpRows(const StickUpInputs& in, const std::vector<StringTallyRow>& runningString) {
    // Everything below the string at the rig floor: the cone offset (or the
    // BHA for the tag), the cross-overs and the height of the kelly bushing.
    const double belowString = in.coneOffset + in.crossOvers + in.correctedKb;
    std::vector<std::pair<std::string, double>> events = {
        {"Latch In", in.linerLength - in.coneOffset},
        {"Tag Depth", in.tagDepth - in.bhaLength - in.crossOvers - in.correctedKb},
        {"Setting Depth", in.settingDepth - belowString},
        {"Pop Out", in.topOfLiner - belowString},
    };
    for (const StickUpSealJoint& seal : in.seals) {
        events.emplace_back(seal.name + " Top", seal.sealTop - belowString);
        events.emplace_back(seal.name + " Bottom", seal.sealBottom - belowString);
    }
    std::vector<StickUpRow> rows;
    rows.reserve(events.size());
    for (const auto& [event, value] : events) {
        StickUpRow row = FindStickUp(runningString, value);
        row.event = event;
        rows.push_back(std::move(row));
    }
    return rows;
}

BhaLengths WalkBhaLengths(const std::vector<BhaLengthRow>& rows, bool coneOnFirstRowTakesOwnLength) {
    BhaLengths lengths;
    for (size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].typeName.find("Cone") != std::string::npos) {
            const bool own = r == 1 && coneOnFirstRowTakesOwnLength;
            lengths.coneOffset = own ? rows[r].totalLength : rows[r - 1].totalLength;
        }
        if (rows[r].hasTotalLength)
            lengths.bhaLength = rows[r].totalLength;
    }
    return lengths;
}
