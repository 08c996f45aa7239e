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
    // BHA for the tag), the cross-overs and the height of the kelly bushing;
    // for a conventional liner the liner and its running tool hung below.
    const double belowString = in.coneOffset + in.crossOvers + in.correctedKb;
    const double belowLinerShoe = in.linerLength + in.bhaLength + in.crossOvers + in.correctedKb;
    const bool conventional = in.linerBelowString;
    struct Event {
        std::string name;
        double value;
        bool applies;
    };
    std::vector<Event> events = {
        {"Latch In", in.linerLength - in.coneOffset, !conventional},
        {"Tag Depth",
         conventional ? in.tagDepth - belowLinerShoe : in.tagDepth - in.bhaLength - in.crossOvers - in.correctedKb,
         true},
        {"Setting Depth", conventional ? in.settingDepth - belowLinerShoe : in.settingDepth - belowString, true},
        {"Pop Out", in.topOfLiner - belowString, !conventional},
    };
    for (const StickUpSealJoint& seal : in.seals) {
        // A conventional liner's seals ride with it: they reach their depths
        // when the shoe reaches the setting depth.
        events.push_back({seal.name + " Top",
                          conventional ? in.settingDepth - belowLinerShoe : seal.sealTop - belowString, true});
        events.push_back({seal.name + " Bottom",
                          conventional ? in.settingDepth - belowLinerShoe : seal.sealBottom - belowString, true});
    }
    std::vector<StickUpRow> rows;
    rows.reserve(events.size());
    for (const Event& event : events) {
        StickUpRow row = FindStickUp(runningString, event.value);
        row.event = event.name;
        row.applies = event.applies;
        rows.push_back(std::move(row));
    }
    return rows;
}

BhaLengths WalkBhaLengths(const std::vector<BhaLengthRow>& rows, bool coneOnFirstRowTakesOwnLength) {
    BhaLengths lengths;
    for (size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].typeName.find("Cone") != std::string::npos) {
            lengths.hasCone = true;
            const bool own = r == 1 && coneOnFirstRowTakesOwnLength;
            lengths.coneOffset = own ? rows[r].totalLength : rows[r - 1].totalLength;
        }
        if (rows[r].hasTotalLength)
            lengths.bhaLength = rows[r].totalLength;
    }
    return lengths;
}
