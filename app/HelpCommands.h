#pragma once
// The Help menu: the help file, the maker's online documentation and the
// program's and project's folders, each handed to the desktop's handler
// (nothing waits for what it opens). Where nothing opens the help file or
// the documentation folder, a message names its path.

#include <string>

class ProjectDocument;

// The online documentation's address: "https://", the documentation host the
// build was configured with, then `path`.
std::string OnlineDocumentationAddress(const std::string& path);

// Help > Help: the help file when it is there, else the message naming the
// install folder.
void OnHelpHelp(const ProjectDocument& doc);
// Help > Online documentation and Online videos.
void OnHelpOnlineDocumentation();
void OnHelpOnlineVideos();
// Help > Open documentation folder (the program folder's "Manuals"), Open
// install folder (the program folder).
void OnHelpDocumentationFolder(const ProjectDocument& doc);
void OnHelpInstallFolder(const ProjectDocument& doc);
// Help > Open project folder: the folder of the project file, with its final
// separator; nothing for a project that has no file yet.
void OnHelpProjectFolder(const ProjectDocument& doc);
