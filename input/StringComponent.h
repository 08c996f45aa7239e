#pragma once
// One drill-string component as the calculations read it, bit first.
//
// Numbers (slots 0..14): 1 TJ OD, 2 TJ ID, 3 OD, 4 ID, 5 unit weight (left 0
// by the reader; the torque-and-drag sweep fills it in the records it builds),
// 6 length, 7 cumulative length from the bit to the top of the component;
// the others 0. Texts: 0 the description, 1 and 2 empty.

#include <array>
#include <string>

struct StringComponent {
    static constexpr int kToolJointOd = 1;
    static constexpr int kToolJointId = 2;
    static constexpr int kOd = 3;
    static constexpr int kId = 4;
    static constexpr int kUnitWeight = 5;
    static constexpr int kLength = 6;
    static constexpr int kCumulativeLength = 7;

    std::array<double, 15> m_dValues{};
    std::array<std::string, 3> m_strTexts;
};
