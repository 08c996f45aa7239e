#pragma once
// Tools > Create Tally / BHA Sheet: the tally window run modally on the
// project (through RunModal). What it saves is already in the project's
// tally record when it closes; nothing is copied back.

class ProjectDocument;
class QWidget;

void OnCreateTallySheet(ProjectDocument& doc, QWidget* parent);
