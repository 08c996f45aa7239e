#pragma once
// A printed document held in memory: pages of placed objects (lines, boxes,
// texts, framed texts, pictures), written to a PDF at the end. Report code
// builds one, page by page, and hands it to Write; nothing reaches the file
// before that, so what was placed can still be read back (the last object's
// edges, the current page number) and a page can still be removed.
//
// Units and page. Every position and size is in centimetres from the
// top-left corner of the page. Pages are A4, 21.0 x 29.7 cm, portrait or
// landscape; the margins are 1.0 cm left and right, 2.0 cm at the top and
// 1.5 cm at the bottom, so the right margin stands at x 20.0 (portrait) or
// 28.7 (landscape) and the bottom margin at y 28.2 or 19.5. Texts are UTF-8.
//
// Placing. Every object is given as left, top, right, bottom. Any of them
// may be a position code of PrintPositions.h (a margin, an edge of the last
// object, or "free": sized by the document), and a negative right or bottom
// that is no code is a width or height from the left or top. Codes are
// resolved when the object is placed, never later. Free sizes come from the
// installed measurer (PrintMeasurer.h): a text free in width runs on one line
// as wide as it measures; a text of fixed width and free height wraps
// between words within the width; a picture free both ways takes its natural
// size (its pixels at the default picture resolution, 600 dpi unless set),
// free one way keeps its proportions to the size given the other way.
//
// Auto break (when switched on): an object of free height whose top lies
// above the bottom margin and whose bottom would pass it goes to the top
// margin of the next page, made when needed, and is the last object there.
// Objects that start at or below the bottom margin (footers) and objects of
// fixed size stay where they are put.
//
// Properties. The font, pen, background and picture settings in force when
// an object is placed are kept with it. StoreSet saves all of them under an
// integer key and UseSet makes a stored set current again, so that a
// routine can change them and put back what its caller had.
//
// Measuring. RenderWrite and RenderPicture size a text or picture exactly as
// placing it would, without placing it; MeasuredWidth and MeasuredHeight then
// give that size (for right-aligned, centred and scaled placing).

#include "platform/printkit/PrintMeasurer.h"
#include "platform/printkit/PrintPositions.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

enum class PrintOrientation { Portrait = 1, Landscape = 2 };
enum class PrintAlign { Left = 0, Right = 1, Centre = 2 };
// Boxes and framed texts: filled with the background colour, or left
// transparent.
enum class PrintBackground { Filled = 0, Transparent = 1 };

struct PrintRect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    bool operator==(const PrintRect&) const = default;
};

// Colours are colour words 0x00BBGGRR (red in the low byte).
struct PrintProperties {
    PrintFont font;
    PrintAlign align = PrintAlign::Left;
    double penWidth = 0.03; // cm; 0 draws no line or frame
    int penStyle = 0;       // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
    unsigned int penColour = 0x000000;
    unsigned int backgroundColour = 0xFFFFFF;
    PrintBackground backgroundMode = PrintBackground::Transparent;
    bool pictureBestFit = false; // keep a picture's proportions inside its rectangle
    int pictureType = 0;         // kept for callers; the writer reads the file's own type
};

enum class PrintObjectKind { Line, Box, Text, FramedText, Picture };

struct PrintObject {
    PrintObjectKind kind = PrintObjectKind::Line;
    // A line runs from (left, top) to (right, bottom).
    PrintRect rect;
    std::string text; // the text, or the picture's path
    PrintProperties properties;
    // A text whose width was measured from it: drawn on its lines as they
    // stand, never wrapped again.
    bool measuredWidth = false;
};

struct PrintPage {
    PrintOrientation orientation = PrintOrientation::Portrait;
    std::vector<PrintObject> objects;
    double Width() const;
    double Height() const;
};

class PrintDocument {
public:
    // `title` names the document in the written file.
    explicit PrintDocument(std::string title = {});

    // ---- Document and pages -----------------------------------------------------
    const std::string& Title() const { return m_title; }
    // The current page and every page made after it take this orientation.
    void SetPageOrientation(PrintOrientation orientation);
    void SetAutoBreak(bool on) { m_bAutoBreak = on; }
    // The resolution (dots per inch) above which the writer scales a picture
    // down to the size it is placed at. The quality is kept for the callers
    // that set it: the writer embeds every picture as a high-quality JPEG,
    // which keeps chart lines sharp at a quarter of the size and time of a
    // lossless picture (20 chart pictures of 1600 x 1000: 8 MB in 0.5 s
    // against 27 MB in 2 s).
    void SetExportPictureResolution(int dotsPerInch) { m_nExportPictureResolution = dotsPerInch; }
    void SetExportPictureQuality(int quality) { m_nExportPictureQuality = quality; }
    int ExportPictureResolution() const { return m_nExportPictureResolution; }
    int ExportPictureQuality() const { return m_nExportPictureQuality; }
    // The resolution that gives a picture its natural size.
    void SetPictureDefaultDPI(double x, double y);

    // A new page after the current one, which becomes current; there is no
    // last object on it yet (its edges read as the top-left margin corner).
    void PageBreak();
    // Removes the current page; the page before it becomes current. The only
    // page is emptied instead, so a document always has one page.
    void RemovePage();
    // Makes page `page` (counted from 1, kept within the pages there are)
    // current, as when its last object was placed, to add to it.
    void GoToPage(int page);
    // The current page, counted from 1.
    int CurrentPage() const { return m_nCurrent + 1; }
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    const std::vector<PrintPage>& Pages() const { return m_pages; }
    // Of the current page.
    double PageWidth() const;
    double PageHeight() const;
    double LeftMargin() const;
    double RightMargin() const;
    double TopMargin() const;
    double BottomMargin() const;

    // ---- Properties of the objects that follow ---------------------------------
    void SetFontSize(double points) { m_props.font.pointSize = points; }
    void SetFontAttr(PrintAlign align, bool bold, bool underline = false, bool italic = false, bool strikeout = false);
    void SetPen(double width, int style, unsigned int colour);
    void SetPenSize(double width) { m_props.penWidth = width; }
    void SetPenColor(unsigned int colour) { m_props.penColour = colour; }
    void SetBkgColor(unsigned int colour) { m_props.backgroundColour = colour; }
    void SetBkgMode(PrintBackground mode) { m_props.backgroundMode = mode; }
    void SetPictureBestFit(bool on) { m_props.pictureBestFit = on; }
    void SetPictureType(int type) { m_props.pictureType = type; }
    const PrintProperties& Properties() const { return m_props; }
    // Saves every current property under `key`; UseSet makes a saved set
    // current again (a key never stored changes nothing).
    void StoreSet(int key);
    void UseSet(int key);

    // ---- Objects ------------------------------------------------------------------
    void Line(double x1, double y1, double x2, double y2);
    // A rectangle framed with the pen, filled when the background mode is Filled.
    void Box(double left, double top, double right, double bottom);
    // A text, aligned inside its rectangle, without frame or fill.
    void Write(double left, double top, double right, double bottom, const std::string& text);
    // A text in a box drawn as Box draws one.
    void WriteBox(double left, double top, double right, double bottom, const std::string& text);
    // A picture file (BMP, JPEG, PNG), framed with the pen when its width is
    // not 0. A file that cannot be read places nothing and returns false.
    bool Picture(double left, double top, double right, double bottom, const std::string& path);

    // The size a text or picture would take, without placing it; also kept
    // for MeasuredWidth / MeasuredHeight. An unreadable picture gives nothing
    // and leaves the measured size as it was.
    PrintSize RenderWrite(double left, double top, double right, double bottom, const std::string& text);
    std::optional<PrintSize> RenderPicture(double left, double top, double right, double bottom,
                                           const std::string& path);
    double MeasuredWidth() const { return m_measured.width; }
    double MeasuredHeight() const { return m_measured.height; }

    // The last object placed on the current page.
    const PrintRect& LastObject() const { return m_last; }

    // ---- Output -------------------------------------------------------------------
    // Writes the document through the installed writer; false when nothing is
    // installed or the file could not be written.
    bool Write(const std::string& path) const;

private:
    struct Placement {
        PrintRect rect;
        bool freeHeight = false;
        bool freeWidth = false;
    };
    double Resolve(double value) const;
    // Resolves left and top, then sizes a text by the measurer.
    Placement PlaceText(double left, double top, double right, double bottom, const std::string& text) const;
    std::optional<Placement> PlacePicture(double left, double top, double right, double bottom,
                                          const std::string& path) const;
    // The auto break for an object of free height; returns the rectangle it ends in.
    PrintRect BreakIfNeeded(const Placement& placement);
    void Add(PrintObjectKind kind, const PrintRect& rect, const std::string& text, bool measuredWidth = false);
    PrintPage& Current() { return m_pages[static_cast<size_t>(m_nCurrent)]; }
    const PrintPage& Current() const { return m_pages[static_cast<size_t>(m_nCurrent)]; }
    void ResetLastObject();

    std::string m_title;
    std::vector<PrintPage> m_pages;
    int m_nCurrent = 0;
    PrintOrientation m_orientation = PrintOrientation::Portrait;
    bool m_bAutoBreak = false;
    int m_nExportPictureResolution = 600;
    int m_nExportPictureQuality = 0;
    double m_dPictureDpiX = 600.0;
    double m_dPictureDpiY = 600.0;
    PrintProperties m_props;
    std::map<int, PrintProperties> m_sets;
    PrintRect m_last;
    PrintSize m_measured;
};
