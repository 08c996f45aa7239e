/*
 * Prepares the tortuosity dialog from the project, runs it and marks the project unsaved only on
 * acceptance.
 */
#include "surveys/gui/TortuosityCommand.h"

#include "document/ProjectDocument.h"
#include "surveys/Tortuosity.h"
#include "surveys/gui/CTortuosity.h"
#include "platform/ui/gui/RunModal.h"

void OnAddTortuosity(ProjectDocument& doc, QWidget* parent) {
    int cancelled = 0;
    CTortuosity dialog(&doc.m_tortuosity, &cancelled, parent);
    dialog.m_nMode = 0;
    dialog.m_strPeriodLength = "100";
    dialog.m_strStartDepth = "0";
    dialog.m_strEndDepth = "0";
    // Must come before OnInitDialog: the dialog points at these same settings, so it then shows
    // the filled depths.
    FillTortuosityDepthsFromGrid(doc.m_tortuosity, doc.m_surveysPage.m_surveyGrid);
    const QString unit = QString::fromStdString(TortuosityUnitLabel(doc.m_nLengthUnit));
    dialog.m_strPeriodUnit = unit;
    dialog.m_strStartUnit = unit;
    dialog.m_strEndUnit = unit;
    dialog.OnInitDialog();
    if (RunModal(dialog) == QDialog::Accepted)
        doc.m_bProjectSaved = 0;
}
