// Test runner of the core test programs. It takes the locale from the
// environment (ctest sets a German one), so any number that went through the
// user's locale would come out with a decimal comma and fail its test.
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
