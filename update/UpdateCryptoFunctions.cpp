#include "update/UpdateCryptoFunctions.h"

#include "base/ProgramFile.h"

#include <dlfcn.h>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUpdateCryptoModuleName = "libzz_update_crypto.so";

const UpdateCryptoFunctions* LoadUpdateCrypto() {
    // Beside the running program and nowhere else: never a path of the
    // tree the program was built in, nor one the environment names.
    std::string program;
    GetExePath(program, 1);
    std::vector<std::string> places;
    if (!program.empty())
        places.push_back((std::filesystem::path(program).parent_path() / kUpdateCryptoModuleName).string());
    std::string reasons;
    for (const std::string& place : places) {
        if (!std::filesystem::exists(place)) {
            reasons += "\n" + place + ": not found";
            continue;
        }
        // Kept loaded for the rest of the run.
        if (void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            using Entry = const UpdateCryptoFunctions* (*)();
            if (auto entry = reinterpret_cast<Entry>(dlsym(module, kUpdateCryptoEntryName)))
                return entry();
            reasons += "\n" + place + ": no " + kUpdateCryptoEntryName;
            dlclose(module);
        } else {
            reasons += "\n" + place + ": " + dlerror();
        }
    }
    std::cerr << "The update module " << kUpdateCryptoModuleName << " cannot be loaded:" << reasons << '\n';
    return nullptr;
}

} // namespace

const UpdateCryptoFunctions* UpdateCrypto() {
    static const UpdateCryptoFunctions* const functions = LoadUpdateCrypto();
    return functions;
}
