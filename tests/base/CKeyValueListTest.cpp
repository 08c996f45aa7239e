#include "base/CKeyValueList.h"

#include <gtest/gtest.h>

TEST(CKeyValueList, RendersItsItemsAsOneFlatJsonObject) {
    EXPECT_EQ(CKeyValueList().ToJson(), "{}");

    CKeyValueList settings;
    settings.Add({"checkForUpdates", "", 0.0, true, 2});
    EXPECT_EQ(settings.ToJson(), "{\"checkForUpdates\":true}");

    CKeyValueList mixed;
    mixed.Add({"name", "abc", 0.0, false, 0});
    mixed.Add({"ratio", "", 1.5, false, 1});
    mixed.Add({"off", "", 0.0, false, 2});
    EXPECT_EQ(mixed.ToJson(), "{\"name\":\"abc\",\"ratio\":1.500000,\"off\":false}");
}

TEST(CKeyValueList, KeepsTheFirstValueOfARepeatedName) {
    CKeyValueList list;
    list.Add({"checkForUpdates", "", 0.0, false, 2});
    list.Add({"checkForUpdates", "", 0.0, true, 2});
    list.Add({"CheckForUpdates", "", 0.0, true, 2}); // names compare case-sensitively
    EXPECT_EQ(list.ToJson(), "{\"checkForUpdates\":false,\"CheckForUpdates\":true}");
}

TEST(CKeyValueList, EscapesTextsSoTheFileStaysValidJson) {
    CKeyValueList list;
    list.Add({"path", "C:\\a \"b\"\n", 0.0, false, 0});
    EXPECT_EQ(list.ToJson(), "{\"path\":\"C:\\\\a \\\"b\\\"\\n\"}");
}
