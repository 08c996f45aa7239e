#include "input/DataFileParserCommand.h"

#include "document/DrillingDataPageData.h"
#include "document/ProjectDocument.h"
#include "input/DataFileParserRules.h"
#include "input/DrillingDataFiles.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/UserInterface.h"

#include <string>

void RunDataFileParserCommand(ProjectDocument& doc, const std::function<void(DataFileParserRules&)>& runWindow) {
    int filterIndex = 0;
    const std::string path =
        UserInterface().AskOpenFileName("Open Data File", kDrillingDataOpenFilter, doc.m_strLastFolder, &filterIndex);
    if (path.empty() || filterIndex < 1)
        return;
    GridModel& target = doc.m_drillingDataPage.m_drillingDataGrid;
    GridModel dataGrid{1, 1};
    GridModel mappingGrid{4, 1, 0, 0};
    DataFileParserRules rules(dataGrid, mappingGrid);
    rules.m_nFileType = filterIndex;
    rules.m_strFilePath = path;
    for (int col = 1; col < target.Cols(); ++col)
        rules.m_targetHeadings.push_back(target.TextMatrix(0, col));
    runWindow(rules);
    doc.m_drillingDataPage.m_nDrillingDataCount = target.Rows() - 1;
}
