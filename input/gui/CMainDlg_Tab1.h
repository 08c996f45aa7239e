#pragma once
// "Drill String, Well Geometry and Fluids": the first input page. Its grids
// and fields are the document's DrillStringPageData; every user action calls
// the core rule for it and the page then shows the document again.

#include "input/gui/MainPageContext.h"

#include <QWidget>

class GridWidget;
class ProjectDocument;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct DrillStringPageData;

class CMainDlg_Tab1 : public QWidget, public IMainPageRefresh {
    Q_OBJECT
public:
    explicit CMainDlg_Tab1(const MainPageContext& context);

    // Shows the document's page data (after loads, unit changes, ...).
    void ShowDocument();
    // Switching to the page recomputes the well-geometry TVDs.
    void RefreshOnShow() override;

    GridWidget* DrillStringGrid() const { return m_drillStringGrid; }
    GridWidget* DetailsGrid() const { return m_detailsGrid; }
    GridWidget* WellGeometryGrid() const { return m_wellGeometryGrid; }
    GridWidget* RheometerGrid() const { return m_rheometerGrid; }
    GridWidget* AdditionalFluidsGrid() const { return m_additionalFluidsGrid; }
    QLineEdit* MudWeightEdit() const { return m_mudWeight; }
    QLineEdit* PvEdit() const { return m_pv; }
    QLineEdit* YpEdit() const { return m_yp; }
    QLabel* BhaWeightLabel() const { return m_bhaWeight; }
    QCheckBox* LastBhaItemCheck() const { return m_useLastBhaItem; }
    QCheckBox* UserDefinedNKCheck() const { return m_userDefinedNK; }
    QComboBox* FluidCombo() const { return m_fluidCombo; }

    // "Fluid Library": runs the library editor and acts on what it left.
    void OnFluidLibrary();

    // The grid menu over grid 1 (drill string), 2 (well geometry) or 3
    // (rheometer); returns the chosen command's text, empty when none.
    void OpenGridMenu(int menuGrid, const QPoint& globalPos);

protected:
    void changeEvent(QEvent* event) override;

private:
    DrillStringPageData& Page() const;
    // Fixed room for the Last BHA Item row in the page's font.
    void KeepLastBhaItemRoom();
    void BuildDrillStringSide();
    void BuildGeometryAndFluidSide();
    void ArrangeBoxes();
    void ConnectDrillString();
    void ConnectDetails();
    void ConnectGeometryAndFluids();
    void OpenJetEditor(int row, int col);
    void AfterGeometryChange();

    ProjectDocument* m_doc;
    int m_nLastStringRow = 1;
    int m_nLastStringCol = 1;

    QWidget* m_stringBox = nullptr;
    QWidget* m_detailsBox = nullptr;
    QWidget* m_geometryBox = nullptr;
    QWidget* m_fluidBox = nullptr;
    QWidget* m_cuttingsBox = nullptr;
    QWidget* m_additionalBox = nullptr;
    GridWidget* m_drillStringGrid = nullptr;
    GridWidget* m_detailsGrid = nullptr;
    GridWidget* m_wellGeometryGrid = nullptr;
    GridWidget* m_rheometerGrid = nullptr;
    GridWidget* m_additionalFluidsGrid = nullptr;
    QLabel* m_bhaWeight = nullptr;
    QWidget* m_lastBhaItemRow = nullptr;
    QCheckBox* m_useLastBhaItem = nullptr;
    QLineEdit* m_lastBhaItem = nullptr;
    QLabel* m_mudWeightLabel = nullptr;
    QLineEdit* m_mudWeight = nullptr;
    QLineEdit* m_pv = nullptr;
    QLineEdit* m_yp = nullptr;
    QComboBox* m_fluidCombo = nullptr;
    QCheckBox* m_userDefinedNK = nullptr;
    QCheckBox* m_userCuttingsDensity = nullptr;
    QCheckBox* m_userCuttingsDiameter = nullptr;
    QCheckBox* m_userCuttingsThickness = nullptr;
    QLabel* m_cuttingsDensityLabel = nullptr;
    QLabel* m_cuttingsDiameterLabel = nullptr;
    QLabel* m_cuttingsThicknessLabel = nullptr;
    QLineEdit* m_cuttingsDensity = nullptr;
    QLineEdit* m_cuttingsDiameter = nullptr;
    QLineEdit* m_cuttingsThickness = nullptr;
    QCheckBox* m_additionalFluidsEnabled = nullptr;
};

// The page's factory for the main tab control.
QWidget* CreateDrillStringPageWindow(const MainPageContext& context);
