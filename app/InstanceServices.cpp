#include "app/InstanceServices.h"

#include "base/InstanceSlot.h"
#include "document/ProjectDocument.h"
#include "document/TempFileNames.h"
#include "base/TempFolder.h"
#include "platform/ui/UserInterface.h"

namespace {
// The slot of this running copy: one per process, held until released or
// until the process ends.
InstanceSlot& InstanceServicesSlot() {
    static InstanceSlot slot;
    return slot;
}
} // namespace

std::string UserTemporaryFolder() {
    std::string folder;
    std::string problem;
    if (!PreparePrivateTempFolder(folder, problem))
        ShowMessage("Error: " + problem, kProductCaption, MessageButtons::Ok, MessageIcon::Error);
    return folder;
}

bool TakeInstanceSlot(ProjectDocument& doc) {
    // Without its private folder a copy has nowhere to hold a slot.
    if (doc.m_strTempFolder.empty())
        return false;
    const int slot = InstanceServicesSlot().Acquire(doc.m_strTempFolder);
    if (slot < 0)
        return false;
    doc.m_nInstanceSlot = slot;
    return true;
}

void ReleaseInstanceSlot(ProjectDocument&) { InstanceServicesSlot().Release(); }
void FormTemporaryFilePaths(ProjectDocument& doc) { FormTempFilePaths(doc); }
void DeleteTemporaryResults(ProjectDocument& doc) { DeleteTempResults(doc); }
