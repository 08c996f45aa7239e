#include "app/HelpCommands.h"

#include "app/MainWindowInitialisation.h"
#include "document/ProjectDocument.h"
#include "platform/ui/UserInterface.h"

#include <filesystem>
#include <system_error>

std::string OnlineDocumentationAddress(const std::string& host, const std::string& path) {
    return host.empty() ? std::string() : "https://" + host + path;
}

namespace {

// True when the help file is there; otherwise the message that it is not.
bool HelpFileIsThere(const ProjectDocument& doc) {
    std::error_code error;
    if (std::filesystem::is_regular_file(doc.m_strHelpFile, error))
        return true;
    ShowMessage("Error: Help file cannot be found, ensure help file is in the Zaveza Dozudavidiz install directory");
    return false;
}

// The online pages and the chapters of the user guide that hold what they
// hold, for a build without a documentation host.
struct OnlinePage {
    const char* path;
    const char* anchor;
    const char* chapter;
};
constexpr OnlinePage kOnlineDocumentation{"/introduction/", "contents", "Contents"};
constexpr OnlinePage kOnlineVideos{"/introduction/video-guides/training-videos", "the-example-jobs",
                                   "The example jobs"};

void OpenOnlinePage(const ProjectDocument& doc, const std::string& host, const OnlinePage& page) {
    if (!host.empty()) {
        UserInterface().OpenWithDesktop(OnlineDocumentationAddress(host, page.path));
        return;
    }
    if (!HelpFileIsThere(doc))
        return;
    OpenOrSayWhere(LocalGuideAddress(doc, page.anchor),
                   "This program has no online documentation: the user guide holds it.\nHelp file: " +
                       doc.m_strHelpFile + ", chapter \"" + page.chapter +
                       "\".\nNo web browser opened it: open that file in one.");
}

} // namespace

std::string LocalGuideAddress(const ProjectDocument& doc, const std::string& anchor) {
    std::error_code error;
    std::filesystem::path file = std::filesystem::absolute(doc.m_strHelpFile, error);
    if (error)
        file = doc.m_strHelpFile;
    return "file://" + file.generic_string() + "#" + anchor;
}

void OpenOnlineDocumentation(const ProjectDocument& doc, const std::string& host) {
    OpenOnlinePage(doc, host, kOnlineDocumentation);
}

void OpenOnlineVideos(const ProjectDocument& doc, const std::string& host) {
    OpenOnlinePage(doc, host, kOnlineVideos);
}

void OnHelpHelp(const ProjectDocument& doc) {
    if (!HelpFileIsThere(doc))
        return;
    // Without a desktop browser the guide would not appear and nothing would
    // say why: name the file, so that it can be opened by hand.
    OpenOrSayWhere(doc.m_strHelpFile, "Help file: " + doc.m_strHelpFile +
                                          "\nNo web browser opened it: open that file in one.");
}

// The host is a setting of the build (ZZ_DOCUMENTATION_HOST in CMake, empty
// by default).
void OnHelpOnlineDocumentation(const ProjectDocument& doc) { OpenOnlineDocumentation(doc, ZZ_DOCUMENTATION_HOST); }

void OnHelpOnlineVideos(const ProjectDocument& doc) { OpenOnlineVideos(doc, ZZ_DOCUMENTATION_HOST); }

void OnHelpDocumentationFolder(const ProjectDocument& doc) {
    const std::string manuals = JoinFolderAndName(doc.m_strProgramFolder, "Manuals");
    OpenOrSayWhere(manuals, "Documentation folder: " + manuals + "\nNo file manager opened it.");
}

void OnHelpInstallFolder(const ProjectDocument& doc) { UserInterface().OpenWithDesktop(doc.m_strProgramFolder); }

void OnHelpProjectFolder(const ProjectDocument& doc) {
    const std::string& path = doc.m_strProjectPath;
    if (path.empty())
        return;
    const size_t separator = path.rfind('/');
    UserInterface().OpenWithDesktop(separator == std::string::npos ? path : path.substr(0, separator + 1));
}
