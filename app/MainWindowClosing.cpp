#include "app/MainWindowClosing.h"

#include "app/InstanceServices.h"
#include "document/ProjectDocument.h"
#include "platform/ui/UserInterface.h"

bool OfferToSaveProject(ProjectDocument& doc, const char* question) {
    if (doc.m_bProjectSaved != 0)
        return true;
    switch (ShowMessage(question, kProductCaption, MessageButtons::YesNoCancel, MessageIcon::Question)) {
    case IDNO:
        return true;
    case IDYES:
        // A cancelled Save As or a failed write must not lose the project.
        return doc.SaveProject(false) && doc.m_bProjectSaved != 0;
    default:
        return false;
    }
}

bool CloseMainWindow(ProjectDocument& doc) {
    if (!OfferToSaveProject(doc, kCloseSaveQuestion))
        return false;
    // The files go before the slot: once the slot is free another copy of the
    // program may take it and write results under the same names.
    DeleteTemporaryResults(doc);
    ReleaseInstanceSlot(doc);
    return true;
}

bool ExitMainWindow(ProjectDocument& doc) {
    if (!OfferToSaveProject(doc, kExitSaveQuestion))
        return false;
    // Every results file and chart picture goes, as on closing: the next
    // copy to take this slot must not show this session's results as its own.
    DeleteTemporaryResults(doc);
    return true;
}
