/*
 * Claims a slot by trying the lock files in rising order and keeps open the descriptor of the
 * first one it locks, until Release or the destructor closes it.
 */
#include "base/InstanceSlot.h"

#include "base/LocaleFreeNumbers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceSlot::~InstanceSlot() { Release(); }

std::string InstanceSlot::LockFilePath(const std::string& folder, int slot) {
    return folder + "zevuzaEngineering" + FormatInt(slot) + ".lock";
}

int InstanceSlot::Acquire(const std::string& folder) {
    Release();
    bool anyLockFile = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::string path = LockFilePath(folder, slot);
        // An existing file is simply opened again, as a left-over one need not be held. O_CLOEXEC
        // stops a program this one executes from inheriting the descriptor and keeping the slot
        // taken.
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            continue;
        anyLockFile = true;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fdLock = fd;
            m_nSlot = slot;
            return slot;
        }
        close(fd);
    }
    return anyLockFile ? kAllSlotsHeld : kNoLockFiles;
}

void InstanceSlot::Release() {
    if (m_fdLock >= 0) {
        // Closing the descriptor drops the lock; the file stays for the next copy.
        close(m_fdLock);
    }
    m_fdLock = -1;
    m_nSlot = -1;
}
