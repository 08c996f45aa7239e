#include "project/ProjectCommands.h"

#include "document/ProjectDocument.h"
#include "platform/ui/UserInterface.h"
#include "project/ProjectFile.h"
#include "project/ProjectReset.h"

std::string FolderPartOfPath(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(0, slash + 1);
}

namespace {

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

} // namespace

bool OnFileSave(ProjectDocument& doc) {
    if (doc.m_strProjectPath.empty())
        return SaveProjectAs(doc);
    return SaveProjectFile(doc);
}

bool SaveProjectAs(ProjectDocument& doc) {
    std::string path = UserInterface().AskSaveFileName("Save Project File As", kProjectFileFilter, "",
                                                       doc.m_strProjectPath.empty()
                                                           ? std::string()
                                                           : FolderPartOfPath(doc.m_strProjectPath));
    if (path.empty())
        return false;
    const size_t slash = path.find_last_of('/');
    if (path.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos)
        path += ".peng"; // the default extension
    const std::string previous = doc.m_strProjectPath;
    doc.m_strProjectPath = path;
    if (!SaveProjectFile(doc)) {
        doc.m_strProjectPath = previous; // the project still belongs where it was
        return false;
    }
    return true;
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
    if (!ReadCheckedProjectFile(path, text))
        return false;
    ResetProject(doc);
    doc.m_strProjectPath = path;
    LoadCheckedProjectText(doc, text);
    return true;
}
