#include "app/MainWindowUpdates.h"

#include "base/ProgramFile.h"
#include "document/ProjectDocument.h"
#include "update/UpdateCommands.h"

#include <filesystem>
#include <string>

UpdateContext MakeUpdateContext(const ProjectDocument& doc) {
    UpdateContext context;
    context.config = ReadUpdateServiceConfig(doc.m_strProgramFolder + "update-service.json");
    context.companyIdPrefix = doc.m_strCompanyId;
    context.companyIdSuffix = doc.m_strOrganizationId;
    context.digestPower = doc.m_nUpdateServiceChoice;
    context.tempFolder = doc.m_strTempFolder;
    std::string running;
    GetExePath(running, 1);
    // The program folder's copy of the running executable; nothing to replace
    // when the executable is not known.
    const std::string programName = std::filesystem::path(running).filename().string();
    if (!programName.empty())
        context.programPath = doc.m_strProgramFolder + programName;
    GetExeVersionText(context.runningVersion, running);
    context.downloadsFolder = GetDownloadsFolder();
    context.setupFilePath = GetSetupFilePath();
    return context;
}

bool ReadStartUpUpdateSetting(ProjectDocument& doc) {
    ReadSetupFile(GetSetupFilePath(), doc.m_bCheckForUpdates);
    return doc.m_bCheckForUpdates != 0;
}
