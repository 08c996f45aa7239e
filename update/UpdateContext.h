#pragma once
// What the update commands need to know about this installation: the
// service's configuration, the texts the company identifier is derived from,
// and where the program, its temporary folder and the user's downloads are.

#include "update/UpdateServiceConfig.h"

#include <string>

struct UpdateContext {
    UpdateServiceConfig config;
    std::string companyIdPrefix; // ten digits
    std::string companyIdSuffix; // ten digits
    int digestPower = 3;         // the identifier is 2^digestPower digests deep
    std::string tempFolder;      // the program's private temporary folder, ending in "/"
    std::string programPath;     // the running program file
    std::string runningVersion;  // "%u.%u.%u.%u" of the running program
    std::string downloadsFolder; // "$HOME/Downloads/", empty without a home
    std::string setupFilePath;   // "setup.json", which keeps the highest version installed
};
