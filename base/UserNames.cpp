#include "base/UserNames.h"

#include "base/LocaleFreeNumbers.h"

#include <pwd.h>
#include <string>
#include <sys/types.h>

std::string UserNameText(uid_t uid) {
    if (const passwd* entry = getpwuid(uid))
        return entry->pw_name;
    return "user " + FormatInt(static_cast<long long>(uid));
}
