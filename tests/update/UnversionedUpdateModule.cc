// An update module as built before modules named their program version: it
// exports the table's entry point and nothing else. A program must not call
// into it, as the table it hands over may be laid out otherwise.
#include "update/UpdateCryptoFunctions.h"

extern "C" __attribute__((visibility("default"))) const UpdateCryptoFunctions* ZzUpdateCryptoFunctions() {
    return nullptr;
}
