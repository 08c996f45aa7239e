#pragma once
// The hydraulics commands of the main window's menus and tool bar: each opens
// its window modally (through RunModal) or runs the calculation with the wait
// cursor. The main window binds them and shows the pages again afterwards.

#include <functional>

class ProjectDocument;
class QWidget;

// Calculate > Hydraulics with the wait cursor; true when the run completed.
bool RunHydraulicsCommand(ProjectDocument& doc);
// Tools > Quick Bit Hydraulics: the calculator in the project's units.
void OnQuickBitHydraulics(const ProjectDocument& doc, QWidget* parent);
// Tools > Pump Data.
void OnPumpData(ProjectDocument& doc, QWidget* parent);
// Options > Hydraulics Model Options > Surge and Swab Parameters.
void OnSurgeSwabParameters(ProjectDocument& doc, QWidget* parent);
// Options > Hydraulics Model Options > MPD Data: the project counts as
// changed however the window closes.
void OnMpdData(ProjectDocument& doc, QWidget* parent);
// Tools > Mud / Buoyancy Factor Calcs.
void OnMudCalculations(const ProjectDocument& doc, QWidget* parent);
// Tools > Auto Fill Pump Out Force.
void OnAutoFillForce(const ProjectDocument& doc, QWidget* parent);
// Options > Temperature Gradients: only the window's Apply (or Yes at its
// close prompt) changes the project.
void OnTemperatureGradients(ProjectDocument& doc, QWidget* parent);
// Options > Pressure Gradients: the stored tables completed, then the window
// on them; only the window's save changes the project.
void OnPressureGradients(ProjectDocument& doc, QWidget* parent);

// The casing design window belongs to a folder above this one: the main
// window installs how to open it, and the pressure gradients window's
// "Casing Design" button opens it through that. Returns the launcher
// installed before.
using CasingDesignLauncher = std::function<void(ProjectDocument& doc, QWidget* parent)>;
CasingDesignLauncher SetCasingDesignLauncher(CasingDesignLauncher launcher);
// Opens the casing design window through the installed launcher.
void LaunchCasingDesign(ProjectDocument& doc, QWidget* parent);
