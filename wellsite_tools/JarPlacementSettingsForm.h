#pragma once
// What the "Jar Placement Settings" dialog edits, without its window: the
// jar-size table against which the jar size is checked (maximum hole, jar
// size, minimum hole, in inches), the neutral point chart's two safety
// factors in percent, and whether the jarring charts and results read the
// hookload at firing (1) or the load at the jar (0). The dialog shows these
// texts and calls the handlers; only Apply writes them into the project.

#include "platform/grid/GridModel.h"

#include <string>

class ProjectDocument;

class JarPlacementSettingsForm {
public:
    // The project's settings as the dialog opens with them: the safety
    // factors with two decimals, the table with three.
    explicit JarPlacementSettingsForm(const ProjectDocument& doc);

    // A safety-factor edit (1 or 2) changed to `typed`: a text that is no
    // number puts the edit's previous text back.
    void OnSafetyFactorChange(int edit, const std::string& typed);
    // A jar-size cell edited: a data cell left empty or holding no number
    // reads "0.0".
    void OnJarSizeAfterEdit(int row, int col);
    // Writes the settings into the project, the smaller safety factor first,
    // and marks the project changed.
    void OnApply(ProjectDocument& doc) const;

    std::string m_strSafetyFactor1;
    std::string m_strSafetyFactor2;
    int m_bHookloadAxis = 0;
    GridModel m_jarSizeGrid{5, 3, 1, 0};
};
