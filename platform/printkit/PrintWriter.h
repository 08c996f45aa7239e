#pragma once
// Turns a finished PrintDocument into a file. The program installs the PDF
// writer at start-up; without one nothing can be written.

#include <string>

class PrintDocument;

class IPrintWriter {
public:
    virtual ~IPrintWriter() = default;
    // Writes every page of `document` to `path`; true when the whole file was
    // written. A failed write leaves no partial file at `path`. The file is
    // saved as every file of the program is (ReplaceFileContents): never
    // through a link of another user's in any folder of the path or at its
    // end.
    virtual bool Write(const PrintDocument& document, const std::string& path) = 0;
};

// The writer in force, or nullptr when none is installed.
IPrintWriter* PrintWriter();
// Installs `writer` (not owned; nullptr: none). Returns the previous one.
IPrintWriter* SetPrintWriter(IPrintWriter* writer);
