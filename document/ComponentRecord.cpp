#include "document/ComponentRecord.h"

bool ComponentRecord::HasPropertyText() const {
    for (int slot = kFirstPropertySlot; slot <= kLastPropertySlot; ++slot)
        if (!(*this)[slot].empty())
            return true;
    return false;
}

void ComponentRecord::ClearProperties() {
    for (int slot = kFirstPropertySlot; slot <= kLastPropertySlot; ++slot)
        (*this)[slot].clear();
}
