#include "update/UpdateCryptoFunctions.h"

#include "base/ProgramFile.h"

#include <dlfcn.h>
#include <filesystem>
#include <iostream>
#include <string>

#ifndef ZZ_VERSION_TEXT
#define ZZ_VERSION_TEXT "1.0.0.0"
#endif

namespace {

struct LoadedUpdateCrypto {
    const UpdateCryptoFunctions* functions = nullptr;
    std::string problem;
};

const LoadedUpdateCrypto& UpdateCryptoBesideProgram() {
    static const LoadedUpdateCrypto loaded = [] {
        // Beside the running program and nowhere else: never a path of the
        // tree the program was built in, nor one the environment names.
        LoadedUpdateCrypto result;
        std::string program;
        GetExePath(program, 0);
        if (program.empty()) {
            result.problem = "The update module cannot be found: the program's own folder is not known.";
        } else {
            result.functions = LoadUpdateCryptoModule(program + kUpdateCryptoModuleName, result.problem);
        }
        if (result.functions == nullptr)
            std::cerr << result.problem << '\n';
        return result;
    }();
    return loaded;
}

} // namespace

const UpdateCryptoFunctions* LoadUpdateCryptoModule(const std::string& path, std::string& problem) {
    problem.clear();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        problem = "The update module " + path + " is missing.";
        return nullptr;
    }
    // Kept loaded for the rest of the run, refused or not: a module cannot
    // be unloaded safely once its constructors have run.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* reason = dlerror();
        problem = "The update module " + path + " cannot be loaded: " + (reason ? reason : "unknown error") + ".";
        return nullptr;
    }
    using Version = const char* (*)();
    using Entry = const UpdateCryptoFunctions* (*)();
    const auto version = reinterpret_cast<Version>(dlsym(module, kUpdateCryptoVersionName));
    const std::string moduleVersion = version != nullptr && version() != nullptr ? version() : "";
    if (moduleVersion != ZZ_VERSION_TEXT) {
        problem = "The update module " + path + " is of version " +
                  (moduleVersion.empty() ? std::string("unknown (older)") : moduleVersion) +
                  ", not of this program's version " + ZZ_VERSION_TEXT + ": install the program again.";
        return nullptr;
    }
    const auto entry = reinterpret_cast<Entry>(dlsym(module, kUpdateCryptoEntryName));
    const UpdateCryptoFunctions* functions = entry != nullptr ? entry() : nullptr;
    if (functions == nullptr)
        problem = "The update module " + path + " has no " + kUpdateCryptoEntryName + ".";
    return functions;
}

const UpdateCryptoFunctions* UpdateCrypto() { return UpdateCryptoBesideProgram().functions; }

const std::string& UpdateCryptoProblem() { return UpdateCryptoBesideProgram().problem; }
