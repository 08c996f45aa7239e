#include "platform/ui/gui/QtUserInterface.h"

#include "tests/support/Fixtures.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Answers the next file dialog the way a user does, once it is up.
void AnswerFileDialog(std::function<void(QFileDialog&)> answer) {
    auto* timer = new QTimer;
    const QDeadlineTimer deadline(5000);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, deadline] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog && !deadline.hasExpired())
            return;
        timer->stop();
        timer->deleteLater();
        if (dialog)
            answer(*dialog);
    });
    timer->start(10);
}

} // namespace

TEST(QtUserInterface, TheOpenDialogReportsTheFilterLeftSelected) {
    ScratchFolder folder;
    WriteWholeFile(folder.File("survey.txt"), "1000\t1\t2\n");
    QtUserInterface ui;
    const std::string filter = "Tab Delimited (*.txt)|*.txt|Comma Delimited (*.csv)|*.csv|Navigator SCC (*.txt)|*.txt|";
    AnswerFileDialog([&](QFileDialog& dialog) {
        dialog.selectNameFilter("Navigator SCC (*.txt)");
        dialog.selectFile(QString::fromStdString(folder.File("survey.txt")));
        static_cast<QDialog&>(dialog).accept(); // as the Open button does
    });
    int filterIndex = -1;
    EXPECT_EQ(ui.AskOpenFileNameAndFilter("Open Survey File", filter, folder.Path().string(), filterIndex),
              folder.File("survey.txt"));
    EXPECT_EQ(filterIndex, 3);

    AnswerFileDialog([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(ui.AskOpenFileNameAndFilter("Open Survey File", filter, folder.Path().string(), filterIndex), "");
    EXPECT_EQ(filterIndex, 0);
}
