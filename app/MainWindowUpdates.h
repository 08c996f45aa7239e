#pragma once
// The update service as the main window uses it: what the update commands
// are told about this installation, and the user's automatic-check setting,
// read in the last step of start-up.

#include "update/UpdateContext.h"

class ProjectDocument;

// The service's configuration ("update-service.json" in the program folder),
// the installation's identifiers held by the document, the private temporary
// folder, the running program (the program folder and the running
// executable's file name), its version and the user's Downloads folder.
UpdateContext MakeUpdateContext(const ProjectDocument& doc);

// Reads "setup.json" into `m_bCheckForUpdates` (writing it on a first run).
// True when the automatic check is to run.
bool ReadStartUpUpdateSetting(ProjectDocument& doc);
