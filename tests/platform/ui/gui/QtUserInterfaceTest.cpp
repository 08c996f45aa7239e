#include "platform/ui/gui/QtUserInterface.h"

#include "platform/ui/ChoiceQuestion.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/support/Fixtures.h"
#include "tests/support/gui/Screenshot.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Answers the next file dialogs as the engineer does: picks a filter entry
// from its list and types a name, or cancels.
class FileDialogAnswer {
public:
    FileDialogAnswer(int filterEntry, const QString& name) {
        m_previous = SetModalInterceptor([=](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            EXPECT_NE(files, nullptr);
            if (!files)
                return static_cast<int>(QDialog::Rejected);
            auto* types = files->findChild<QComboBox*>("fileTypeCombo");
            EXPECT_NE(types, nullptr);
            if (types) {
                types->setCurrentIndex(filterEntry - 1);
                emit types->activated(filterEntry - 1); // what a pick in the list sends
                emit types->textActivated(types->currentText());
            }
            files->findChild<QLineEdit*>("fileNameEdit")->setText(name);
            dialog.accept(); // QFileDialog::accept: checks the name, adds the suffix
            return files->result();
        });
    }
    static FileDialogAnswer Cancel() { return FileDialogAnswer(); }
    FileDialogAnswer(const FileDialogAnswer&) = delete;
    FileDialogAnswer& operator=(const FileDialogAnswer&) = delete;
    ~FileDialogAnswer() { SetModalInterceptor(m_previous); }

private:
    FileDialogAnswer() {
        m_previous = SetModalInterceptor([](QDialog& dialog) {
            dialog.reject();
            return dialog.result();
        });
    }

    ModalInterceptor m_previous;
};

constexpr const char* kTextOrWorkbook = "Text File (*.txt)|*.txt|Excel File (*.xlsx)|*.xlsx|";

} // namespace

TEST(QtUserInterface, SaveDialogReportsTheChosenFilterAndGivesItsExtension) {
    ScratchFolder folder;
    const std::string start = folder.Path().string();
    struct Case {
        int entry;
        const char* typed;
        const char* saved;
    } cases[] = {
        {2, "casing", "casing.xlsx"},
        {1, "casing", "casing.txt"},
        {2, "casing.txt", "casing.txt"}, // the name keeps what was typed; the entry decides the format
    };
    for (const Case& c : cases) {
        QtUserInterface ui;
        FileDialogAnswer answer(c.entry, c.typed);
        int filter = 0;
        const std::string path = ui.AskSaveFileName("Save File As", kTextOrWorkbook, "", start, &filter);
        EXPECT_EQ(path, folder.File(c.saved)) << c.typed;
        EXPECT_EQ(filter, c.entry) << c.typed;
    }
}

TEST(QtUserInterface, OpenDialogReportsTheChosenFilter) {
    ScratchFolder folder;
    WriteWholeFile(folder.File("data.xlsx"), "x");
    QtUserInterface ui;
    FileDialogAnswer answer(2, "data.xlsx");
    int filter = 0;
    EXPECT_EQ(ui.AskOpenFileName("Open Data File", kTextOrWorkbook, folder.Path().string(), &filter),
              folder.File("data.xlsx"));
    EXPECT_EQ(filter, 2);
}

TEST(QtUserInterface, TheOpenDialogReportsTheFilterLeftSelected) {
    ScratchFolder folder;
    WriteWholeFile(folder.File("survey.txt"), "1000\t1\t2\n");
    QtUserInterface ui;
    const std::string filter = "Tab Delimited (*.txt)|*.txt|Comma Delimited (*.csv)|*.csv|Navigator SCC (*.txt)|*.txt|";
    int filterIndex = -1;
    {
        FileDialogAnswer answer(3, "survey.txt");
        EXPECT_EQ(ui.AskOpenFileName("Open Survey File", filter, folder.Path().string(), &filterIndex),
                  folder.File("survey.txt"));
        EXPECT_EQ(filterIndex, 3);
    }
    const FileDialogAnswer cancel = FileDialogAnswer::Cancel();
    EXPECT_EQ(ui.AskOpenFileName("Open Survey File", filter, folder.Path().string(), &filterIndex), "");
    EXPECT_EQ(filterIndex, 0);
}

TEST(QtUserInterface, FilterExtensionIsTheFirstPatternsExtension) {
    EXPECT_EQ(QtUserInterface::FilterExtension("Text File (*.txt)"), "txt");
    EXPECT_EQ(QtUserInterface::FilterExtension("Excel File (*.xlsx *.xls)"), "xlsx");
    EXPECT_EQ(QtUserInterface::FilterExtension("All (*.*)"), "");
    EXPECT_EQ(QtUserInterface::FilterExtension("Anything"), "");
}

// The desktop's opener gives up at once, with a failure code, where no
// program takes the file; otherwise it ends with 0 or keeps running the
// program it started. Stood in for by scripts on a PATH of their own.
TEST(QtUserInterface, OpeningAFileSaysWhetherTheDesktopOpenedIt) {
    ScratchFolder folder;
    const std::string document = folder.File("report.pdf");
    WriteWholeFile(document, "%PDF-1.4\n");
    const QByteArray oldPath = qgetenv("PATH");
    const struct Case {
        const char* what;
        const char* opener;
        bool opened;
    } cases[] = {
        {"no program for the file", "exit 3", false},
        {"a program started and the opener ended", "exit 0", true},
        {"a program running in the opener's foreground", "sleep 3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder bin;
        const std::string script = bin.File("xdg-open");
        WriteWholeFile(script, std::string("#!/bin/sh\n") + c.opener + "\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        qputenv("PATH", QByteArray::fromStdString(bin.Path().string()) + ":/usr/bin:/bin");
        QtUserInterface ui;
        EXPECT_EQ(ui.OpenWithDesktop(document), c.opened);
        qputenv("PATH", oldPath);
    }
}

// A question answered by buttons named for what they do: shown with those
// buttons, the first the default, and the button clicked is the answer.
TEST(QtUserInterface, AChoiceQuestionShowsItsButtonsWithTheDefaultAndAnswersTheOneClicked) {
    QtUserInterface ui;
    IUserInterface* previous = SetUserInterface(&ui);
    QWidget parent;
    ui.SetParentWindow(&parent);
    const char* const text = "Units > Weight > Tons changes the unit of numbers already typed:\n\n"
                             "12 weights per length typed in lb/ft: 150 lb/ft is 223.22 kg/m";
    for (int click = 0; click < 3; ++click) {
        QStringList shown;
        QString defaultButton;
        ModalInterceptor before = SetModalInterceptor([&](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            EXPECT_NE(box, nullptr);
            if (!box)
                return static_cast<int>(QDialog::Rejected);
            EXPECT_EQ(box->text(), QString::fromUtf8(text));
            for (QAbstractButton* button : box->buttons())
                shown << button->text();
            defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            box->resize(box->sizeHint());
            SaveScreenshot(*box, "unit-change-question.png");
            for (QAbstractButton* button : box->buttons())
                if (button->text() == (click == 0 ? "Convert" : click == 1 ? "Keep the numbers" : "Cancel"))
                    button->click();
            return box->result();
        });
        EXPECT_EQ(AskChoice(text, kProductCaption, {"Convert", "Keep the numbers", "Cancel"}, 0, 2), click);
        SetModalInterceptor(before);
        shown.sort();
        EXPECT_EQ(shown, (QStringList{"Cancel", "Convert", "Keep the numbers"}));
        EXPECT_EQ(defaultButton, "Convert");
    }
    SetUserInterface(previous);
}

// A question whose Yes goes ahead with what its message warns of offers No
// as the default button: Enter answers No.
TEST(QtUserInterface, AQuestionWithNoAsItsDefaultAnswersNoToEnter) {
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    const ModalInterceptor previous = SetModalInterceptor([&defaultButton](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        EXPECT_NE(box, nullptr);
        if (!box || !box->defaultButton())
            return static_cast<int>(QDialog::Rejected);
        defaultButton = box->standardButton(box->defaultButton());
        box->defaultButton()->click(); // what Enter presses
        return box->result();
    });
    QtUserInterface ui;
    EXPECT_EQ(ui.ShowMessage("Warning: the plug stops short. Pump the schedule as it stands?", "Cementing",
                             MessageButtons::YesNoDefaultNo, MessageIcon::None),
              IDNO);
    EXPECT_EQ(defaultButton, QMessageBox::No);
    SetModalInterceptor(previous);
}
