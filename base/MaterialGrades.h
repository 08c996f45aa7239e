#pragma once
// The pipe material grades: name, minimum yield and minimum tensile strength
// (psi), from "Material Grades.txt" in the program folder or built in.

#include "base/TextRows.h"

#include <cstddef>
#include <string>

// The 24 grades the program knows without a grades file.
const TextRows& BuiltInMaterialGrades();

// The catalogue files' bound: a grades file holds a few dozen lines; one
// larger than this is none and is refused before it is read.
inline constexpr std::size_t kMostMaterialGradesBytes = std::size_t{1} << 20;

// Reads a grades file: blank lines are skipped, the first non-blank line is
// a heading, every further line gives name, yield and tensile separated by
// TABs (missing fields read as empty texts). Returns false, and leaves
// `grades` alone, when the file cannot be opened, or is larger than
// kMostMaterialGradesBytes (then with a message naming its size and the
// bound); otherwise replaces `grades` entirely, even with no rows.
bool ReadMaterialGradesFile(const std::string& path, TextRows& grades);

// The table in force at start-up: the file's grades when the file exists,
// else the built-in ones.
void LoadMaterialGrades(const std::string& path, TextRows& grades);
