#pragma once
// Help > About: the product and version line beside the program icon.

#include <QDialog>

class QLabel;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    QString m_strVersionLine; // set by the caller before the box is shown
    QString m_strAboutText;

    // Copies the version line into the text shown.
    void OnInitDialog();

private:
    QLabel* m_aboutLabel;
};
