#pragma once
// "Pass Through Dogleg": the three inputs (hole size, tool max OD, tool
// length) over the chart of actual dogleg severity, critical dogleg severity
// and the longest tool that passes, along measured depth, with the tool's
// critical dogleg severity and the well's largest as figures below the
// inputs. Every accepted keystroke redraws the chart and the figures; a
// keystroke that makes no number is undone. The tool length typed is kept
// in the project for the session (a unit change converts it).

#include "wellsite_tools/PassThroughDoglegModel.h"

#include <QDialog>

class ChartWidget;
class ProjectDocument;
class QLabel;
class QLineEdit;
class QPushButton;

class CPassThroughDogleg : public QDialog {
    Q_OBJECT
public:
    explicit CPassThroughDogleg(ProjectDocument& doc, QWidget* parent = nullptr);
    ~CPassThroughDogleg() override;

    PassThroughDoglegModel& Model() { return m_model; }
    ChartWidget* Chart() const { return m_chart; }
    QLineEdit* ToolODEdit() const { return m_toolOD; }
    QLineEdit* ToolLengthEdit() const { return m_toolLength; }
    QLineEdit* HoleSizeEdit() const { return m_holeSize; }
    QLabel* ToolODCaption() const { return m_toolODCaption; }
    QLabel* ToolLengthCaption() const { return m_toolLengthCaption; }
    QLabel* HoleSizeCaption() const { return m_holeSizeCaption; }
    QLabel* ResultLabel() const { return m_result; }
    QPushButton* CloseButton() const { return m_close; }

private:
    void BuildLayout();
    void ConnectEdit(QLineEdit* edit, void (PassThroughDoglegModel::*change)(const std::string&),
                     const std::string& (PassThroughDoglegModel::*text)() const);

    ProjectDocument& m_doc;
    PassThroughDoglegModel m_model;
    ChartWidget* m_chart = nullptr;
    QLineEdit* m_toolOD = nullptr;
    QLineEdit* m_toolLength = nullptr;
    QLineEdit* m_holeSize = nullptr;
    QLabel* m_toolODCaption = nullptr;
    QLabel* m_toolLengthCaption = nullptr;
    QLabel* m_holeSizeCaption = nullptr;
    QLabel* m_result = nullptr;
    QPushButton* m_close = nullptr;
};
