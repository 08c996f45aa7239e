#include "app/HelpCommands.h"

#include "app/MainWindowInitialisation.h"
#include "document/ProjectDocument.h"
#include "platform/ui/UserInterface.h"

#include <filesystem>
#include <system_error>

std::string OnlineDocumentationAddress(const std::string& path) {
    // The host is a setting of the build (ZZ_DOCUMENTATION_HOST in CMake).
    return std::string("https://") + ZZ_DOCUMENTATION_HOST + path;
}

void OnHelpHelp(const ProjectDocument& doc) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(doc.m_strHelpFile, error)) {
        ShowMessage("Error: Help file cannot be found, ensure help file is in the Zaveza Dozudavidiz install "
                    "directory");
        return;
    }
    // Without a desktop browser the guide would not appear and nothing would
    // say why: name the file, so that it can be opened by hand.
    OpenOrSayWhere(doc.m_strHelpFile, "Help file: " + doc.m_strHelpFile +
                                          "\nNo web browser opened it: open that file in one.");
}

void OnHelpOnlineDocumentation() { UserInterface().OpenWithDesktop(OnlineDocumentationAddress("/introduction/")); }

void OnHelpOnlineVideos() {
    UserInterface().OpenWithDesktop(OnlineDocumentationAddress("/introduction/video-guides/training-videos"));
}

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
