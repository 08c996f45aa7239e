#pragma once
// The Help menu: the help file, the maker's online documentation and the
// program's and project's folders, each handed to the desktop's handler
// (nothing waits for what it opens). Where nothing opens the help file or
// the documentation folder, a message names its path.

#include <string>

class ProjectDocument;

// The online documentation's address: "https://", `host`, then `path`;
// empty without a host.
std::string OnlineDocumentationAddress(const std::string& host, const std::string& path);
// The help file's address with `anchor` (a heading of the guide) as its
// fragment: "file:///.../Zaveza Dozudavidiz Help.html#contents".
std::string LocalGuideAddress(const ProjectDocument& doc, const std::string& anchor);

// Help > Online documentation and Online videos with the documentation host
// `host`: the documentation start page and the training-videos page there;
// without a host, the user guide opened at the chapter holding the same (the
// contents list, the example jobs' walk-through), or a message naming the
// help file and the chapter when nothing opens it.
void OpenOnlineDocumentation(const ProjectDocument& doc, const std::string& host);
void OpenOnlineVideos(const ProjectDocument& doc, const std::string& host);

// Help > Help: the help file when it is there, else the message naming the
// install folder.
void OnHelpHelp(const ProjectDocument& doc);
// Help > Online documentation and Online videos, with the host the build
// was configured with.
void OnHelpOnlineDocumentation(const ProjectDocument& doc);
void OnHelpOnlineVideos(const ProjectDocument& doc);
// Help > Open documentation folder (the program folder's "Manuals"), Open
// install folder (the program folder).
void OnHelpDocumentationFolder(const ProjectDocument& doc);
void OnHelpInstallFolder(const ProjectDocument& doc);
// Help > Open project folder: the folder of the project file, with its final
// separator; nothing for a project that has no file yet.
void OnHelpProjectFolder(const ProjectDocument& doc);
