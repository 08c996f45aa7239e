#pragma once
// "Pump Data": the mud pump's type, liner size, stroke length and efficiency
// with the pump output per stroke, and the table of liner sizes with their
// pressure ratings. The project's pump data change only through OK, which
// marks the project changed.

#include "platform/grid/GridModel.h"

#include <QDialog>

#include <string>

class GridWidget;
class ProjectDocument;
class QComboBox;
class QLabel;
class QLineEdit;

class CPumps : public QDialog {
    Q_OBJECT
public:
    explicit CPumps(ProjectDocument& doc, QWidget* parent = nullptr);

    QComboBox* PumpTypeBox() const { return m_pumpType; }
    QLineEdit* LinerSizeEdit() const { return m_linerSize; }
    QLineEdit* StrokeLengthEdit() const { return m_strokeLength; }
    QLineEdit* EfficiencyEdit() const { return m_efficiency; }
    QLineEdit* OutputEdit() const { return m_output; }
    QLineEdit* RodOdEdit() const { return m_rodOd; }
    QLabel* OutputNote() const { return m_outputNote; }
    QLabel* OutputLabel() const { return m_outputLabel; }
    GridWidget* LinerGrid() const { return m_linerGrid; }

public slots:
    void OnOK();

private:
    void OnPumpEdit();
    void Recompute();

    ProjectDocument& m_doc;
    double m_dVolumeFactor = 1.0;
    // Liner sizes and the stroke are kept in inches and shown in the
    // project's diameter unit.
    bool m_bMillimetres = false;
    std::string ShownSize(const std::string& inches) const;
    std::string KeptSize(const std::string& shown, const std::string& inches) const;
    double Inches(const QLineEdit* edit) const;
    int m_nLinerRows = 1; // index of the liner grid's last row
    GridModel m_liners{2, 3};
    GridWidget* m_linerGrid = nullptr;
    QComboBox* m_pumpType = nullptr;
    QLineEdit* m_linerSize = nullptr;
    QLineEdit* m_strokeLength = nullptr;
    QLineEdit* m_efficiency = nullptr;
    QLineEdit* m_rodOd = nullptr; // duplex pumps: the piston rod's OD
    QLineEdit* m_output = nullptr;
    QLabel* m_outputLabel = nullptr;
    QLabel* m_outputNote = nullptr; // what the output still needs
};
