#pragma once
// "BHA.xlsx": the tally window's BHA page printed as a one-page form. The
// logo and title, the job details with the BHA's total length, the lengths
// down to the first No Go, Cone and Valve when the BHA holds them, and one
// tall row per component: a side view of its type (picture "<i>.bmp" of the
// picture folder for the i-th type of the list) centred in the first column
// beside its description, connections, torque, diameters and lengths.
// Values are printed in the units they were typed in; only the headings name
// the units. The main window's own BHA sheet is saved under the same name in
// the same folder: whichever is printed later replaces the other.

#include <string>

class FormWorkbook;
class TallySheet;

inline constexpr const char* kTallyBhaFileName = "BHA.xlsx";
inline constexpr const char* kTallyBhaSheetName = "BHA";
// A short BHA still prints a table of this many rows (heading rows included).
inline constexpr int kTallyBhaLeastTableRows = 20;

// Lays the sheet out in `form` (a portrait form named kTallyBhaSheetName)
// from the tally's BHA page and job details; `imagesFolder` ends in a
// separator. Pictures that are missing or no bitmap are left out.
void WriteTallyBhaSheet(FormWorkbook& form, const TallySheet& tally, const std::string& imagesFolder,
                        int lengthUnit, int diameterUnit, int weightUnit);
