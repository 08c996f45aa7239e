#include "project/ProjectCommands.h"

#include "base/HeldFile.h"
#include "base/UserDataFolder.h"
#include "document/ProjectDocument.h"
#include "platform/ui/UserInterface.h"
#include "project/ProjectFile.h"
#include "project/ProjectReset.h"

#include <memory>
#include <utility>

std::string FolderPartOfPath(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(0, slash + 1);
}

namespace {

// Save As, its dialog starting in `folder`.
bool SaveProjectAsFrom(ProjectDocument& doc, const std::string& folder);

// Offers to save a changed project. False when the command must stop: the
// user cancelled, or the save failed or was cancelled, so no work is lost.
bool SaveChangedProjectFirst(ProjectDocument& doc) {
    if (doc.m_bProjectSaved != 0)
        return true;
    const int answer = ShowMessage("Current project not saved, do you wish to save now?", kProductCaption,
                                   MessageButtons::YesNoCancel, MessageIcon::Question);
    if (answer == IDCANCEL)
        return false;
    if (answer == IDYES)
        return OnFileSave(doc);
    return true;
}

// Saves to doc.m_strProjectPath. Where another file or folder stands in
// the place of the project's, the engineer is told what and whose, the
// project stays in the program, and Save As is offered (`offerSaveAs`; a
// save that is itself a Save As only says so). The Save As offered starts
// in the user's own home: the project's folder, or what now stands under
// its name, may be another user's, who would read what is saved there.
bool SaveAndOfferSaveAs(ProjectDocument& doc, bool offerSaveAs) {
    const ProjectSaveResult result = SaveProjectFile(doc);
    if (result.outcome != ProjectSaveOutcome::Replaced)
        return static_cast<bool>(result);
    if (!offerSaveAs) {
        ShowMessage(result.message, kProductCaption, MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    if (ShowMessage(result.message + " The project is kept in the program.\nSave it under another name now?",
                    kProductCaption, MessageButtons::YesNo, MessageIcon::Warning) == IDYES)
        return SaveProjectAsFrom(doc, UserHomeFolder());
    return false;
}

bool SaveProjectAsFrom(ProjectDocument& doc, const std::string& folder) {
    std::string path = UserInterface().AskSaveFileName("Save Project File As", kProjectFileFilter, "", folder);
    if (path.empty())
        return false;
    const size_t slash = path.find_last_of('/');
    if (path.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos)
        path += ".peng"; // the default extension
    const std::string previous = doc.m_strProjectPath;
    doc.m_strProjectPath = path;
    if (!SaveAndOfferSaveAs(doc, false)) {
        doc.m_strProjectPath = previous; // the project still belongs where it was
        return false;
    }
    return true;
}

} // namespace

bool OnFileSave(ProjectDocument& doc) {
    if (doc.m_strProjectPath.empty())
        return SaveProjectAs(doc);
    return SaveAndOfferSaveAs(doc, true);
}

bool SaveProjectAs(ProjectDocument& doc) {
    // A project never saved starts where the engineer's files do (the
    // folder last used, the home at first).
    const std::string folder =
        doc.m_strProjectPath.empty() ? doc.m_strLastFolder : FolderPartOfPath(doc.m_strProjectPath);
    return SaveProjectAsFrom(doc, folder);
}

bool NewProject(ProjectDocument& doc) {
    if (!SaveChangedProjectFirst(doc))
        return false;
    ResetProject(doc);
    return true;
}

bool OpenProject(ProjectDocument& doc) {
    if (!SaveChangedProjectFirst(doc))
        return false;
    // The file is chosen and read before the project on screen is given up:
    // a cancelled dialog or a refused file leaves the engineer's work as it
    // was, saved or not.
    const std::string path = UserInterface().AskOpenFileName("Open Project File", kProjectFileFilter, doc.m_strLastFolder);
    if (path.empty())
        return false;
    doc.m_strLastFolder = FolderPartOfPath(path);
    std::string text;
    auto held = std::make_shared<HeldFile>();
    if (!ReadCheckedProjectFile(path, text, held.get()))
        return false;
    ResetProject(doc); // lets go of the project that was open
    doc.m_strProjectPath = path;
    doc.m_heldProjectFile = std::move(held);
    LoadCheckedProjectText(doc, text);
    return true;
}
