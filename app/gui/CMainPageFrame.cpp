#include "app/gui/CMainPageFrame.h"

#include <QLabel>
#include <QVBoxLayout>

CMainPageFrame::CMainPageFrame(const MainPageContext& context) : QFrame(context.parent) {
    setObjectName(QString("pageFrame%1").arg(context.pageIndex));
    setFrameShape(QFrame::NoFrame);
    auto* note = new QLabel("This page is not available yet.", this);
    note->setObjectName("pageFrameNote");
    note->setAlignment(Qt::AlignCenter);
    note->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
}
