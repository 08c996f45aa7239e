#pragma once
// How the program names a user in what it tells: the account's name.

#include <string>
#include <sys/types.h>

// "name" of a user, or "user <number>" where the number has no name.
std::string UserNameText(uid_t uid);
