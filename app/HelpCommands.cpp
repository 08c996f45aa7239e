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
    UserInterface().OpenWithDesktop(doc.m_strHelpFile);
}

void OnHelpOnlineDocumentation() { UserInterface().OpenWithDesktop(OnlineDocumentationAddress("/introduction/")); }

void OnHelpOnlineVideos() {
    UserInterface().OpenWithDesktop(OnlineDocumentationAddress("/introduction/video-guides/training-videos"));
}

void OnHelpDocumentationFolder(const ProjectDocument& doc) {
    UserInterface().OpenWithDesktop(JoinFolderAndName(doc.m_strProgramFolder, "Manuals"));
}

void OnHelpInstallFolder(const ProjectDocument& doc) { UserInterface().OpenWithDesktop(doc.m_strProgramFolder); }

void OnHelpProjectFolder(const ProjectDocument& doc) {
    const std::string& path = doc.m_strProjectPath;
    if (path.empty())
        return;
    const size_t separator = path.rfind('/');
    UserInterface().OpenWithDesktop(separator == std::string::npos ? path : path.substr(0, separator + 1));
}
