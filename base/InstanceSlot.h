#pragma once
// The instance slot of a running copy of the program. Several copies may run
// at once for one user and share the temporary folder, so each takes a slot
// number 0..99 and puts it into the name of every results file it writes.
//
// A slot is held as an exclusive flock on its own lock file in the private
// temporary folder. The kernel drops the lock when the process ends, however
// it ends, so a crashed copy frees its slot and the next copy started gets
// the lowest slot no running copy holds.

#include <string>

class InstanceSlot {
public:
    static constexpr int kSlotCount = 100;
    // Results of Acquire other than a slot.
    static constexpr int kAllSlotsHeld = -1;
    static constexpr int kNoLockFiles = -2;

    InstanceSlot() = default;
    ~InstanceSlot();
    InstanceSlot(const InstanceSlot&) = delete;
    InstanceSlot& operator=(const InstanceSlot&) = delete;

    // Takes the lowest free slot among the lock files of `folder` (a path
    // ending in "/") and holds it. Returns the slot, kAllSlotsHeld, or
    // kNoLockFiles when the folder takes no lock file. A slot already held is
    // released first.
    int Acquire(const std::string& folder);
    // Releases the slot (also done by the destructor).
    void Release();

    // The held slot, -1 when none.
    int Slot() const { return m_nSlot; }

    // The lock file of `slot` in `folder`.
    static std::string LockFilePath(const std::string& folder, int slot);

private:
    int m_nSlot = -1;
    int m_fdLock = -1;
};
