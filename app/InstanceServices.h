#pragma once
// What the main window's start and close need of the instance slot and the
// temporary results files, in one place so that the window's code does not
// depend on how slots are held or which files a run leaves behind.

#include <string>

class ProjectDocument;

// The private per-user temporary folder, with its trailing separator; created
// (mode 0700) when missing. Empty when it cannot be created.
std::string UserTemporaryFolder();

// Takes the lowest free instance slot into m_nInstanceSlot; false when every
// slot is held by other running copies.
bool TakeInstanceSlot(ProjectDocument& doc);
// Frees the slot taken by TakeInstanceSlot (nothing when none is held).
void ReleaseInstanceSlot(ProjectDocument& doc);

// Names every results file and chart image after the temporary folder and the slot.
void FormTemporaryFilePaths(ProjectDocument& doc);
// Deletes every results file and chart picture of this copy (a new or opened
// project, File > Exit, closing the window).
void DeleteTemporaryResults(ProjectDocument& doc);
