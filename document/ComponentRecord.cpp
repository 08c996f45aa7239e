#include "document/ComponentRecord.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ComponentTypeSchema.h"
#include "platform/grid/KeptNumbers.h"

#include <algorithm>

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

std::vector<std::pair<std::string, std::string>> ComponentRecord::NozzleRows(int typeCode) const {
    std::vector<std::pair<std::string, std::string>> rows;
    if (!IsFlowAreaComponent(typeCode) || IsFloatValveComponent(typeCode))
        return rows;
    const int count = std::clamp(CAtoi((*this)[kNozzleRowCountSlot]), 0, kMaxNozzleRows);
    for (int i = 1; i <= count; ++i)
        rows.emplace_back((*this)[19 + i], (*this)[40 + i]);
    return rows;
}

ComponentRecord WorkingRecord(const ComponentRecord& record, const KeptNumbers& kept) {
    ComponentRecord working;
    const std::vector<std::string> texts = kept.WorkingTexts(record.m_strSlots);
    std::copy(texts.begin(), texts.end(), working.m_strSlots.begin());
    return working;
}
