/*
 * Builds the 3D chart from the document's series, name and length unit, and blocks until it
 * closes.
 */
#include "surveys/gui/ThreeDViewCommand.h"

#include "charts/gui/C3DChart.h"
#include "document/ProjectDocument.h"
#include "platform/ui/gui/RunModal.h"
#include "surveys/ThreeDViewData.h"

void On3DView(const ProjectDocument& doc, QWidget* parent) {
    C3DChart window(GatherThreeDViewSeries(doc), doc.m_strProjectName, doc.m_nLengthUnit, parent);
    RunModal(window);
}
