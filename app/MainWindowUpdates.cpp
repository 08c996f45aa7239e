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
    // The program as this copy started it: a copy still running after
    // another copy installed an update keeps its own name and version.
    const RunningProgram& running = ThisRunningProgram();
    // The program folder's copy of the running executable; nothing to replace
    // when the executable is not known.
    const std::string programName = std::filesystem::path(running.path).filename().string();
    if (!programName.empty())
        context.programPath = doc.m_strProgramFolder + programName;
    context.runningVersion = running.version;
    context.downloadsFolder = GetDownloadsFolder();
    context.setupFilePath = GetSetupFilePath();
    return context;
}

bool ReadStartUpUpdateSetting(ProjectDocument& doc) {
    ReadSetupFile(GetSetupFilePath(), doc.m_bCheckForUpdates);
    return doc.m_bCheckForUpdates != 0;
}
