#pragma once
// The tab-separated results files of a torque-and-drag run, in the user's
// temporary folder: the nine drilling-mode files (one row per bit depth), the
// string profiles at the last bit depth, the snapshot apparent loads and the
// buckling detection per bit depth. The driller's grids, result tables,
// charts and reports read them by these layouts.
//
// Windows text files: CRLF line ends, Windows-1252 bytes, every cell followed
// by a TAB (the buckling-detection file has none after a row's last cell).
// Each file replaces the old one only once complete.

#include "base/TextRows.h"

#include <string>
#include <vector>

class ProjectDocument;
struct TorqueDragResults;
struct TorqueDragSetup;

struct TorqueDragResultsPaths {
    // Drilling mode.
    std::string m_strHookloads;
    std::string m_strTorques;
    std::string m_strReamingHookloads;
    std::string m_strReamingTorques;
    std::string m_strApparentWob;
    std::string m_strApparentOverpull;
    std::string m_strStretch;
    std::string m_strWraps;
    std::string m_strExpandableLiners;
    // String profiles at the last bit depth.
    std::string m_strReamingHookloadsProfile;
    std::string m_strReamingTorquesProfile;
    std::string m_strFatigue;
    std::string m_strCasingWear;
    std::string m_strOffBottomProfile;
    std::string m_strOnBottomProfile;
    std::string m_strTorquesProfile;
    std::string m_strSideForces;
    std::string m_strPressureData;
    std::string m_strParameters;
    std::string m_strStandoff;
    // Snapshot apparent loads and the buckling detection.
    std::string m_strApparentOverpullSnapshot;
    std::string m_strApparentWobSnapshot;
    std::string m_strBuckling;
};

TorqueDragResultsPaths TorqueDragResultsPathsOf(const ProjectDocument& doc);

// Texts of the engineering page that headings carry as typed.
struct TorqueDragHeadingTexts {
    std::string m_strRpm;
    std::string m_strWobRotating;
    std::string m_strWobSliding;
};
TorqueDragHeadingTexts TorqueDragHeadingTextsOf(const ProjectDocument& doc);

// The files' tables, row 0 the headings, in the order they are written. A
// snapshot run has no drilling-mode tables; the standoff table is there only
// with casing or liner centralisers.
struct TorqueDragResultsTable {
    std::string m_strPath;
    TextRows m_rows;
    // A file whose failure stops the writing ("Error: Could not open output
    // file"); the others are skipped silently when they cannot be written.
    bool m_bRequired = true;
    bool m_bTabAfterLastCell = true;
};
std::vector<TorqueDragResultsTable> TorqueDragResultsTables(const TorqueDragResults& results,
                                                            const TorqueDragSetup& setup,
                                                            const TorqueDragResultsPaths& paths,
                                                            const TorqueDragHeadingTexts& texts, int snapshot);

// Writes the tables in order. False at the first required file that could not
// be written: no later file is written then (those written stay).
bool WriteTorqueDragResultsFiles(const std::vector<TorqueDragResultsTable>& tables);
