#pragma once
// The look the program's result exports and workbook reports share: heading
// cells bold and centred with a thin border on a solid 25 % grey fill, data
// cells centred with a thin border.

class CellFormat;
class Workbook;

CellFormat* AddCommonHeadingFormat(Workbook& book);
CellFormat* AddCommonCellFormat(Workbook& book);
