#pragma once
// The buckling analysis of a snapshot tension results file: for the rotating
// operation and for every slack-off or sliding operation, over how much of
// the string the axial load lies beyond the helical or the sinusoidal
// buckling limit, and by how much in total.
//
// The limit columns (the first headings holding "Sin" and "Hel") hold the
// critical loads on the compression side as negative numbers; a load below a
// limit has buckled, and a limit of 0 means none at that depth. A file that
// lacks the limit columns, the "Rotating" column or any "SO"/"Sliding" column
// gets the labels and whatever headings it has, and no numbers.

#include "base/TextRows.h"

#include <string>

// What the table shows besides the file.
struct BuckleAnalysisInputs {
    int lengthUnit = 1; // 1 ft, 2 US ft, 3 m
    int weightUnit = 1; // 1 klbs, 2 Tons, 3 kdaN
    std::string calcDepth;   // the torque-and-drag calculation depth
    std::string wobRotating; // WOB of the rotating column
    std::string wobSlide;    // WOB of the slack-off and sliding columns
};

// The grid's texts: 7 rows, column 0 the labels, then the Rotating column and
// the slack-off columns of `rows` (the file as read, row 0 the headings, with
// `headingCount` headings): headings without "(klbs)" and "(Tons)", the
// helical and sinusoidal buckled lengths and indexes ("%.2f"), the
// calculation depth and the WOB. With no rows the labels and two empty
// columns.
TextRows BuildBuckleAnalysis(const TextRows& rows, int headingCount, const BuckleAnalysisInputs& inputs);

// Reads the file (the table reading rule; a file that cannot be opened is
// told, "Error: No data generated or results file open in another program")
// and builds the table.
TextRows ReadBuckleAnalysis(const std::string& path, const BuckleAnalysisInputs& inputs);
