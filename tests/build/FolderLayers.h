#pragma once
// The layer rules of the source tree: the table of layers and folders
// (cmake/FolderLayers.txt) and a check of every include against it. A folder
// includes from lower layers and from its own layer's folders without
// closing a circle; its "uses" must reach every folder it includes from (so
// the libraries link); core code never includes a gui/ header.

#include <map>
#include <string>
#include <vector>

struct FolderLayerTable {
    std::vector<std::string> layers;                        // lowest first
    std::map<std::string, int> layerOfFolder;               // "engines/surveys" -> 1
    std::map<std::string, std::vector<std::string>> uses;   // as the table declares them
};

// Parses the table's text; problems in the table itself go to `errors`.
FolderLayerTable ParseFolderLayerTable(const std::string& text, std::vector<std::string>& errors);

// One source file: its path from the source root ("input/gui/CMainDlg_Tab1.cpp",
// "tests/engines/surveys/CSurveysTest.cpp") and its text.
struct SourceFile {
    std::string path;
    std::string text;
};

// Every broken rule, one line each, naming the file and the include.
std::vector<std::string> CheckFolderLayers(const FolderLayerTable& table, const std::vector<SourceFile>& files);

// Circles of files within each of `folders`: a file (its .h and .cpp taken
// as one) that includes, through other files of the same folder, a file
// that includes it back, as "project/A <-> project/B closes a circle of
// files". Folders whose files depend one way only keep the lower file free
// of what calls it (a save that never reaches back into its command).
std::vector<std::string> CheckFileCircles(const std::vector<SourceFile>& files, const std::vector<std::string>& folders);

// The project's own .h and .cpp files below `root` (build folders left out).
std::vector<SourceFile> ReadSourceTree(const std::string& root);
