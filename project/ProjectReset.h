#pragma once
// The empty project: File > New shows it and File > Open starts from it, so
// everything a file does not mention keeps these values.

class ProjectDocument;

// Returns every project value of the document and its pages to the new-project
// default and leaves the project without a path and saved. Paths of data and
// results files, the version, the instance slot, the precision options, the
// chart colour list and chart slots 0, 29, 30 and 31 are kept.
void ResetProject(ProjectDocument& doc);
