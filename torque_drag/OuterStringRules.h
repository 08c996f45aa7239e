#pragma once
// The outer-string (expandable liner) window's rules, without the window: its
// texts from the project's outer-string record, the reset of a mistyped
// number, the component catalogue, Save, and the liner shrinkage from the
// project's well, string, mud and torque-and-drag inputs.

#include <array>
#include <functional>
#include <string>

class ProjectDocument;

// The window's edits, in the order of the outer-string record.
enum OuterStringField : int {
    kOuterLength = 0,
    kOuterOd,
    kOuterId,
    kOuterWeight,
    kOuterSlackOffFriction,
    kOuterPickUpFriction,
    kOuterYieldStrength,
    kOuterExpansionFactor,
    kOuterShrinkageFactor,
    kOuterDriftId,
    kOuterExpandedOd,
    kOuterExpandedId,
    kOuterBurst,
    kOuterCollapse,
    kOuterGrade,
    kOuterDescription,
    kOuterFieldCount
};

class OuterStringRules {
public:
    explicit OuterStringRules(ProjectDocument& doc);

    // Opening: the texts from the record ("%.2f", the factors and expanded
    // sizes "%.3f").
    void OnOpen();

    // The yield strength, burst and collapse are shown in the project's
    // pressure unit and kept in psi in the record; the drift and expanded
    // sizes are shown in the diameter unit and kept in inches.

    // A numeric field whose text is not a number gets its default back:
    // 100,000 psi yield strength in the project's pressure unit ("100000.0",
    // "6894.8" bar), "1.0" shrinkage factor, "0.147" expansion
    // factor, "0.0" the others. True when the text was replaced.
    bool OnEdit(int field);

    // Catalog: asks the catalogue (runCatalog) for a casing or tubing; a
    // chosen component fills OD, ID, grade, length, weight and description.
    // The catalogue's selection is cleared afterwards. True when filled.
    bool OnCatalog(const std::function<void()>& runCatalog);

    // Save: every field into the record, the project marked changed.
    void OnSave();

    // Calculate Shrinkage: the checks (one message for all that failed,
    // nothing changed), then the shrinkage profile into the record and the
    // shrinkage and top of liner into their texts. True when calculated.
    bool OnCalculateShrinkage();

    // Unit labels of the length, diameter, weight and strength fields.
    std::string LengthUnitLabel() const;
    std::string PressureUnitLabel() const;
    std::string DiameterUnitLabel() const;
    std::string WeightUnitLabel() const;

    std::array<std::string, kOuterFieldCount> m_strFields;
    std::string m_strShrinkage = "0.0";
    std::string m_strTopOfLiner = "0.0";

private:
    // The number a field's text stands for in the record's unit.
    double FieldValue(int field) const;

    ProjectDocument& m_doc;
    // The texts as opened, so that a converted field left alone keeps its value.
    std::array<std::string, kOuterFieldCount> m_strOpened;
};
