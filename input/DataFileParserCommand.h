#pragma once
// Tools > EDR Data File Parser: asks for a recorded drilling-data file, shows
// it in the parser window and afterwards counts the drilling-data page's rows.

#include <functional>

class DataFileParserRules;
class ProjectDocument;

// `runWindow` shows the parser on the rules it is given (set up with the
// chosen file, its filter as the file type and the page's headings) until the
// engineer closes it. Cancelling the file choice ends the command.
void RunDataFileParserCommand(ProjectDocument& doc, const std::function<void(DataFileParserRules&)>& runWindow);
