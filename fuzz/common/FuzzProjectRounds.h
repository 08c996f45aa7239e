#pragma once
// Rounds of a project through a window's model, for the harnesses of the
// data a project stores: any bytes opened as a project (a file refused with
// a message ends the run), shown in the window and saved from it without an
// edit, and the project saved. The first save tidies what the project file
// cannot hold as read; from then on a project opened, shown, saved from the
// window and saved again keeps every byte. Header only: the harnesses that
// use it link the project library.

#include "base/MaterialGrades.h"
#include "document/ProjectDocument.h"
#include "fuzz/common/FuzzChecks.h"
#include "fuzz/common/FuzzScratch.h"
#include "project/ProjectFile.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

// Opens the project at `path` in `doc` with the built-in grades; false when
// it is refused.
inline bool FuzzOpenProject(ProjectDocument& doc, const std::string& path) {
    doc.m_strProjectPath = path;
    if (!LoadProjectFile(doc))
        return false;
    doc.m_materialGrades = BuiltInMaterialGrades();
    return true;
}

// Shows the project in the window (`show` opens the window's model and saves
// from it), saves the project as `name` in the scratch folder and gives the
// bytes saved.
inline std::string FuzzShowAndSaveProject(ProjectDocument& doc, const std::string& name, const std::string& window,
                                          const std::function<void(ProjectDocument&)>& show) {
    show(doc);
    doc.m_strProjectPath = FuzzScratch::Folder() + name;
    FuzzCheck(static_cast<bool>(SaveProjectFile(doc)), "a project shown in the " + window + " cannot be saved");
    std::ifstream file(doc.m_strProjectPath, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

inline void FuzzProjectWindowRounds(const std::uint8_t* data, std::size_t size, const std::string& window,
                                    const std::function<void(ProjectDocument&)>& show) {
    ProjectDocument doc;
    if (!FuzzOpenProject(doc, FuzzScratch::WriteFile("input.peng", std::string(reinterpret_cast<const char*>(data), size))))
        return;
    FuzzShowAndSaveProject(doc, "first.peng", window, show);
    ProjectDocument reopened;
    FuzzCheck(FuzzOpenProject(reopened, doc.m_strProjectPath), "a project saved from the " + window + " cannot be opened");
    const std::string second = FuzzShowAndSaveProject(reopened, "second.peng", window, show);
    ProjectDocument again;
    FuzzCheck(FuzzOpenProject(again, reopened.m_strProjectPath), "a project saved twice cannot be opened");
    const std::string third = FuzzShowAndSaveProject(again, "third.peng", window, show);
    std::size_t at = 0;
    while (at < second.size() && at < third.size() && second[at] == third[at])
        ++at;
    FuzzCheck(third == second, "the " + window + "'s round trip changed the project at byte " + std::to_string(at));
}
