#include "app/MainWindowInitialisation.h"

#include "base/DataFileDefaults.h"
#include "app/InstanceServices.h"
#include "base/MaterialGrades.h"
#include "base/UserDataFolder.h"
#include "document/ProjectDocument.h"
#include "app/ProjectFileCommands.h"
#include "input/FluidList.h"
#include "input/PipeDataTables.h"
#include "platform/ui/UserInterface.h"
#include "project/ProjectReset.h"

#include <filesystem>

std::string JoinFolderAndName(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    const bool folderEnds = folder.back() == '/';
    const bool nameStarts = !name.empty() && name.front() == '/';
    if (folderEnds && nameStarts)
        return folder + name.substr(1);
    if (!folderEnds && !nameStarts)
        return folder + "/" + name;
    return folder + name;
}

namespace {

// Moves `source` to `target` when `target` does not exist yet (renamed
// where both lie on one file system, else copied and then removed). A
// source that cannot be moved stays where it is.
void MoveFileIfMissing(const std::string& source, const std::string& target) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(source, error) || std::filesystem::exists(target, error))
        return;
    std::filesystem::rename(source, target, error);
    if (!error)
        return;
    error.clear();
    if (std::filesystem::copy_file(source, target, error) && !error)
        std::filesystem::remove(source, error);
}

} // namespace

bool InitialiseProjectDocument(ProjectDocument& doc, const std::string& programFolder, const std::string& tempFolder,
                               const std::string& dataFolder) {
    doc.m_strProgramFolder = programFolder;
    doc.m_strTempFolder = tempFolder;

    // Without its private folder there is nowhere to hold a slot; why not
    // was told when the folder was prepared.
    if (tempFolder.empty())
        return false;
    if (!TakeInstanceSlot(doc)) {
        ShowMessage(kAllSlotsHeldText, kProductCaption, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    // The engineer's files (projects, reports, exports) start in their own
    // home, as the Save As after a refused save does: the program folder is
    // the installation's, not a place for a user's work (often not even
    // writable by them).
    const std::string home = UserHomeFolder();
    const std::string workFolder = home.empty() ? programFolder : (home.back() == '/' ? home : home + "/");
    doc.m_strLastFolder = workFolder;
    doc.m_strInstallFolder = programFolder;
    doc.m_strReportSaveFolder = workFolder;
    FormTemporaryFilePaths(doc);

    // The engineer's own components and fluids must outlive the session: the
    // temporary folder may be emptied at logout.
    const std::string& catalogueFolder = dataFolder.empty() ? tempFolder : dataFolder;
    doc.m_strComponentCatalogFile = JoinFolderAndName(catalogueFolder, doc.m_strComponentCatalogFile);
    doc.m_strFluidsCatalogFile = JoinFolderAndName(catalogueFolder, doc.m_strFluidsCatalogFile);
    // The engineer's saved report selections likewise; a file an earlier
    // session left in the temporary folder is taken along once.
    const std::string templatesName = doc.m_strReportTemplatesFile;
    doc.m_strReportTemplatesFile = JoinFolderAndName(catalogueFolder, templatesName);
    if (catalogueFolder != tempFolder)
        MoveFileIfMissing(JoinFolderAndName(tempFolder, templatesName), doc.m_strReportTemplatesFile);
    doc.m_strDefCatalogFile = JoinFolderAndName(programFolder, doc.m_strDefCatalogFile);
    doc.m_strDefFluidsFile = JoinFolderAndName(programFolder, doc.m_strDefFluidsFile);
    doc.m_strBhaImagesFolder = JoinFolderAndName(programFolder, doc.m_strBhaImagesFolder);
    doc.m_strMaterialGradesFile = JoinFolderAndName(programFolder, doc.m_strMaterialGradesFile);

    LoadMaterialGrades(doc.m_strMaterialGradesFile, doc.m_materialGrades);

    RestoreMissingFile(doc.m_strDefCatalogFile, doc.m_strComponentCatalogFile);
    RestoreMissingFile(doc.m_strDefFluidsFile, doc.m_strFluidsCatalogFile);
    FillFluidList(doc);

    doc.m_strHelpFile = JoinFolderAndName(programFolder, doc.m_strHelpFile);
    doc.m_strLogoFile = JoinFolderAndName(programFolder, doc.m_strLogoFile);
    std::error_code error;
    if (!std::filesystem::is_regular_file(doc.m_strLogoFile, error))
        doc.m_strLogoFile.clear();

    // Jar size rules: upper hole size, jar OD, lower hole size (in).
    doc.m_jarSizes = {{36.0, 9.5, 14.75}, {14.75, 8.5, 10.625}, {10.625, 6.75, 7.5}, {7.5, 4.75, 5.5}};

    doc.m_strPipeClasses = DefaultPipeClasses();
    doc.m_nPipeClassCount = 5;

    doc.ApplyInitialRecordValues();

    // Every data column of the drilling-data page starts shown.
    for (int column = 1; column <= kDrillingDataColumns; ++column)
        doc.m_drillingDataPage.m_drillingDataGrid.SetColHidden(column, false);

    // The program starts on the empty project File > New makes, so that the
    // pages' labels and the charts' titles are those of every new or opened
    // project. Only the shipped company logo and the finer torque-and-drag
    // step of a fresh start stay.
    const std::string logoFile = doc.m_strLogoFile;
    const double stepInterval = doc.m_dTndStepInterval;
    ResetProject(doc);
    doc.m_strLogoFile = logoFile;
    doc.m_dTndStepInterval = stepInterval;
    return true;
}

void OpenCommandLineProject(ProjectDocument& doc) {
    if (doc.m_strCommandLineFile.empty())
        return;
    doc.m_strProjectPath = doc.m_strCommandLineFile;
    doc.m_nSuppressRepaint = 1;
    DeleteTemporaryResults(doc);
    RunLoadProjectFile(doc);
    doc.m_nSuppressRepaint = 0;
}
