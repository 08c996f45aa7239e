#pragma once
// Installs a scripted user interface for the life of a test: an unexpected
// question, or a scripted one left unasked, fails the test.

#include "platform/ui/ScriptedUserInterface.h"

#include <gtest/gtest.h>

class TestUserInterface : public ScriptedUserInterface {
public:
    TestUserInterface()
        : ScriptedUserInterface([](const std::string& what) { ADD_FAILURE() << what; }) {}
    ~TestUserInterface() override { VerifyAllUsed(); }
};
