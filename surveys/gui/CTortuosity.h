#pragma once
// The tortuosity window: switches tortuosity on or off, chooses the
// sinusoidal or random mode, the period length and an optional depth range,
// and on OK writes them into the project's tortuosity settings.

#include "document/MainWindowRecords.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CTortuosity : public QDialog {
    Q_OBJECT
public:
    // `settings` is edited in place on OK; `cancelFlag` is set to 1 on Cancel.
    CTortuosity(TortuositySettings* settings, int* cancelFlag, QWidget* parent = nullptr);

    // Shows the settings: the two checks (with their enabling rules), the mode
    // and the three values as "%.2f". The launcher sets the texts and unit
    // labels below first.
    void OnInitDialog();

    // "Apply Tortuosity": on enables the method, the period and "Depth
    // Range"; off disables them and the depths, selects "Sinusoidal", switches
    // the depth range off and resets the texts to 0.00, 100.00 and 100.00.
    void OnApplyTortuosity();
    // "Depth Range": enables or disables the depths; off resets them to 0.00 and 100.00.
    void OnDepthRange();
    void OnSinusoidal();
    void OnRandom();
    void OnOK();
    void OnCancel();

    // The edit texts and unit labels (the launcher's values until OnInitDialog).
    QString m_strPeriodLength = "100";
    QString m_strStartDepth = "0";
    QString m_strEndDepth = "0";
    QString m_strPeriodUnit = "ft";
    QString m_strStartUnit = "ft";
    QString m_strEndUnit = "ft";
    int m_bApply = 0;
    int m_bDepthRange = 0;
    int m_nMode = 0; // 0 sinusoidal, 1 random

private:
    // A text that is not a number becomes "100" as it is typed.
    void KeepNumeric(QLineEdit* edit);
    void ReadEdits();
    void WriteEdits();

    TortuositySettings* m_pSettings;
    int* m_pCancelFlag;

    QCheckBox* m_applyCheck;
    QCheckBox* m_depthRangeCheck;
    QRadioButton* m_sinusoidalRadio;
    QRadioButton* m_randomRadio;
    QLineEdit* m_periodEdit;
    QLineEdit* m_startEdit;
    QLineEdit* m_endEdit;
    QLabel* m_periodUnitLabel;
    QLabel* m_startUnitLabel;
    QLabel* m_endUnitLabel;
};
