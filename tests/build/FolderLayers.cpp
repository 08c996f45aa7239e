/*
 * Reads a text table of layers and folders into a `FolderLayerTable`, gathers a source tree as
 * path and text pairs, and checks each quoted include against the table. `ReadSourceTree` output
 * goes into `CheckFolderLayers`, which maps both ends of an include to a table folder through
 * `PlaceOf` and asks `Reach` about circles and declared uses. Parsing must come first, because the
 * check looks folders up by the layer numbers the parser assigned. Rule breaks come back as lines
 * of text, so one run reports them together.
 */
#include "tests/build/FolderLayers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

namespace {

struct Place {
    std::string folder; // empty: not a folder of the table
    bool gui = false;
    bool known = false; // under a top folder the table knows of at all
};

// The folder of the table that holds `path` (the longest match), seen
// through the tests/ and bench/ mirrors.
Place PlaceOf(const FolderLayerTable& table, std::string path) {
    Place place;
    // "tests/engines/surveys/CSurveysTest.cpp" is looked up as "engines/surveys/CSurveysTest.cpp",
    // so a test obeys the rules of the folder it mirrors.
    for (const char* mirror : {"tests/", "bench/"})
        if (path.rfind(mirror, 0) == 0)
            path = path.substr(std::string(mirror).size());
    for (const auto& [folder, layer] : table.layerOfFolder) {
        // The added slash keeps "base" from matching "baseline/X.h". The size test lets a nested
        // folder win over its parent, whatever the map order.
        if (path.rfind(folder + "/", 0) != 0 || folder.size() <= place.folder.size())
            continue;
        place.folder = folder;
        // Only a gui/ directly below the matched folder counts: for "input/gui/Window.h" the
        // comparison starts at index 6. It is set anew with each longer match because the folder
        // it is relative to has changed.
        place.gui = path.compare(folder.size() + 1, 4, "gui/") == 0;
    }
    place.known = !place.folder.empty();
    return place;
}

// The start itself is in the result only if some edge leads back to it. The callers rely on that:
// `Reach(edges, x)` containing x means a circle through x.
std::set<std::string> Reach(const std::map<std::string, std::vector<std::string>>& edges, const std::string& from) {
    std::set<std::string> reached;
    std::vector<std::string> pending{from};
    while (!pending.empty()) {
        const std::string current = pending.back();
        pending.pop_back();
        const auto it = edges.find(current);
        if (it == edges.end())
            continue;
        // A name is queued only on its first insertion, which is what ends the walk when the edges
        // form a circle.
        for (const std::string& next : it->second)
            if (reached.insert(next).second)
                pending.push_back(next);
    }
    return reached;
}

// A header and its source are one unit: "input/UnitCommands.h" and
// "input/UnitCommands.cpp" are "input/UnitCommands".
std::string UnitOf(const std::string& path) {
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a directory name, so "a.b/File" stays whole, while
    // "a.b/File.h" becomes "a.b/File".
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path : path.substr(0, dot);
}

struct Include {
    // Points into the vector the caller passed to `CheckFolderLayers`, so an Include must not
    // outlive that call.
    const SourceFile* file;
    std::string target; // the included path
    Place from;
    Place to;
};

} // namespace

// Each row is a layer, a folder and then the folders it uses. A faulty row adds to `errors` and
// parsing goes on, so the returned table is meaningful only if `errors` gained nothing.
FolderLayerTable ParseFolderLayerTable(const std::string& text, std::vector<std::string>& errors) {
    FolderLayerTable table;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string layer, folder, used;
        if (!(fields >> layer) || layer[0] == '#')
            continue;
        if (!(fields >> folder)) {
            errors.push_back("table: layer " + layer + " names no folder");
            continue;
        }
        // A layer's rank is the position of its first appearance, so rows must run from the lowest
        // layer up with the rows of one layer kept together.
        if (std::find(table.layers.begin(), table.layers.end(), layer) == table.layers.end())
            table.layers.push_back(layer);
        else if (table.layers.back() != layer)
            errors.push_back("table: layer " + layer + " appears again after " + table.layers.back());
        if (table.layerOfFolder.count(folder))
            errors.push_back("table: folder " + folder + " listed twice");
        // The newest layer is the current one only while layers stay grouped. In "low a", "high b
        // a", "low c", folder c gets index 1, and the error above reports the row.
        table.layerOfFolder[folder] = static_cast<int>(table.layers.size()) - 1;
        auto& uses = table.uses[folder];
        while (fields >> used)
            uses.push_back(used);
    }
    // Runs after the last row is read, so a folder may use one listed further down in its own
    // layer.
    for (const auto& [folder, uses] : table.uses)
        for (const std::string& used : uses) {
            const auto it = table.layerOfFolder.find(used);
            if (it == table.layerOfFolder.end())
                errors.push_back("table: " + folder + " uses " + used + ", which is no folder of the table");
            else if (it->second > table.layerOfFolder[folder])
                errors.push_back("table: " + folder + " uses " + used + " of a higher layer");
        }
    for (const auto& [folder, uses] : table.uses)
        if (Reach(table.uses, folder).count(folder))
            errors.push_back("table: the uses of " + folder + " come back to it");
    return table;
}

std::vector<std::string> CheckFolderLayers(const FolderLayerTable& table, const std::vector<SourceFile>& files) {
    std::vector<std::string> problems;
    // Spaces around the # are allowed, and angle-bracket includes never match. The backslash
    // before the last quote keeps the raw string from ending there.
    const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> includes;
    std::map<std::string, std::vector<std::string>> includeEdges;
    // Within a folder, the units (a header with its source) must not include
    // each other round a circle either: one calls the other, not both.
    std::map<std::string, std::vector<std::string>> unitEdges;
    for (const SourceFile& file : files) {
        const Place from = PlaceOf(table, file.path);
        if (!from.known) {
            problems.push_back(file.path + ": lies in no folder of cmake/FolderLayers.txt");
            continue;
        }
        std::istringstream lines(file.text);
        std::string line;
        std::smatch match;
        while (std::getline(lines, line)) {
            if (!std::regex_search(line, match, includeLine))
                continue;
            const std::string target = match[1];
            // Test and benchmark support sit beside the layers, usable by every test.
            if (target.rfind("tests/support/", 0) == 0 || target.rfind("bench/support/", 0) == 0)
                continue;
            const Place to = PlaceOf(table, target);
            if (!to.known)
                continue; // a system, generated or same-folder relative header
            includes.push_back({&file, target, from, to});
            // Edges between folders and edges between units are kept apart, since they answer
            // different circle questions. A source including its own header adds no edge, or each
            // such pair would look like a circle.
            if (to.folder != from.folder)
                includeEdges[from.folder].push_back(to.folder);
            else if (UnitOf(target) != UnitOf(file.path))
                unitEdges[UnitOf(file.path)].push_back(UnitOf(target));
        }
    }
    // A second pass is needed because a circle shows only once the edges of the whole tree are
    // known.
    for (const Include& inc : includes) {
        const std::string where = inc.file->path + ": #include \"" + inc.target + "\" ";
        // No `continue` here: an include can break the gui rule and a layer rule, and both are
        // reported.
        if (inc.to.gui && !inc.from.gui)
            problems.push_back(where + "brings a gui/ header into core code");
        if (inc.to.folder == inc.from.folder) {
            const std::string fromUnit = UnitOf(inc.file->path);
            const std::string toUnit = UnitOf(inc.target);
            if (toUnit != fromUnit && Reach(unitEdges, toUnit).count(fromUnit))
                problems.push_back(where + "closes a circle inside " + inc.from.folder + ": " + toUnit +
                                   " includes back from " + fromUnit);
            continue;
        }
        // `at` finds both folders, because only places matched from this same map were stored.
        const int fromLayer = table.layerOfFolder.at(inc.from.folder);
        const int toLayer = table.layerOfFolder.at(inc.to.folder);
        // For base (layer 0) including document (layer 2), 2 > 0 is reported once; the `continue`
        // spares the reader follow-up circle and uses messages.
        if (toLayer > fromLayer) {
            problems.push_back(where + "runs up from layer " + table.layers[fromLayer] + " to layer " +
                               table.layers[toLayer]);
            continue;
        }
        if (Reach(includeEdges, inc.to.folder).count(inc.from.folder))
            problems.push_back(where + "closes a circle: " + inc.to.folder + " includes back from " +
                               inc.from.folder);
        // Uses count transitively: engines/surveys uses base and base uses platform/ui, so
        // engines/surveys may include platform/ui without naming it.
        if (!Reach(table.uses, inc.from.folder).count(inc.to.folder))
            problems.push_back(where + "reaches " + inc.to.folder + ", which the uses of " + inc.from.folder +
                               " in cmake/FolderLayers.txt do not");
    }
    return problems;
}

std::vector<SourceFile> ReadSourceTree(const std::string& root) {
    namespace fs = std::filesystem;
    std::vector<SourceFile> files;
    const fs::path base(root);
    for (auto it = fs::recursive_directory_iterator(base); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        // The generic form has forward slashes on every platform, as the table's folder names and
        // the prefix tests need.
        const std::string relative = fs::relative(path, base).generic_string();
        const std::string name = path.filename().string();
        if (it->is_directory()) {
            // Build output, the version control and the build's own probes are not sources.
            if (name.rfind("build", 0) == 0 || name[0] == '.' || relative == "tests/build" ||
                relative == "tests/support" || relative == "bench/support" || relative == "fuzz")
                it.disable_recursion_pending();
            continue;
        }
        const std::string ext = path.extension().string();
        if (ext != ".h" && ext != ".cpp")
            continue;
        // Binary mode leaves line endings untouched; a trailing carriage return does not matter,
        // because the include pattern is not anchored at the line's end.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({relative, text.str()});
    }
    // Directory iteration has no specified order, so sorting keeps reports the same from run to
    // run.
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}
