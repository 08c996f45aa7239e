#include "platform/printkit/PrintDocument.h"

#include "platform/printkit/PrintWriter.h"

#include <algorithm>
#include <utility>

namespace {

// A4 and the margins every report is laid out on.
constexpr double kA4ShortSide = 21.0;
constexpr double kA4LongSide = 29.7;
constexpr double kSideMargin = 1.0;
constexpr double kTopMarginCm = 2.0;
constexpr double kBottomMarginCm = 1.5;
constexpr double kCmPerInch = 2.54;

} // namespace

double PrintPage::Width() const { return orientation == PrintOrientation::Landscape ? kA4LongSide : kA4ShortSide; }

double PrintPage::Height() const { return orientation == PrintOrientation::Landscape ? kA4ShortSide : kA4LongSide; }

PrintDocument::PrintDocument(std::string title) : m_title(std::move(title)), m_pages(1) { ResetLastObject(); }

void PrintDocument::SetPageOrientation(PrintOrientation orientation) {
    m_orientation = orientation;
    Current().orientation = orientation;
    if (Current().objects.empty())
        ResetLastObject();
}

void PrintDocument::SetPictureDefaultDPI(double x, double y) {
    if (x > 0.0)
        m_dPictureDpiX = x;
    if (y > 0.0)
        m_dPictureDpiY = y;
}

void PrintDocument::PageBreak() {
    PrintPage page;
    page.orientation = m_orientation;
    // Pages of one report take about as many objects as the page before
    // (a long table: hundreds a page), so room for as many is made at once.
    page.objects.reserve(Current().objects.size());
    m_pages.insert(m_pages.begin() + m_nCurrent + 1, std::move(page));
    ++m_nCurrent;
    ResetLastObject();
}

void PrintDocument::GoToPage(int page) {
    m_nCurrent = std::clamp(page, 1, PageCount()) - 1;
    if (Current().objects.empty())
        ResetLastObject();
    else
        m_last = Current().objects.back().rect;
}

void PrintDocument::RemovePage() {
    if (m_pages.size() == 1) {
        Current().objects.clear();
    } else {
        m_pages.erase(m_pages.begin() + m_nCurrent);
        m_nCurrent = std::max(0, m_nCurrent - 1);
    }
    if (Current().objects.empty())
        ResetLastObject();
    else
        m_last = Current().objects.back().rect;
}

double PrintDocument::PageWidth() const { return Current().Width(); }
double PrintDocument::PageHeight() const { return Current().Height(); }
double PrintDocument::LeftMargin() const { return kSideMargin; }
double PrintDocument::RightMargin() const { return PageWidth() - kSideMargin; }
double PrintDocument::TopMargin() const { return kTopMarginCm; }
double PrintDocument::BottomMargin() const { return PageHeight() - kBottomMarginCm; }

void PrintDocument::ResetLastObject() { m_last = PrintRect{LeftMargin(), TopMargin(), LeftMargin(), TopMargin()}; }

void PrintDocument::SetFontAttr(PrintAlign align, bool bold, bool underline, bool italic, bool strikeout) {
    m_props.align = align;
    m_props.font.bold = bold;
    m_props.font.underline = underline;
    m_props.font.italic = italic;
    m_props.font.strikeout = strikeout;
}

void PrintDocument::SetPen(double width, int style, unsigned int colour) {
    m_props.penWidth = width;
    m_props.penStyle = style;
    m_props.penColour = colour;
}

void PrintDocument::StoreSet(int key) { m_sets[key] = m_props; }

void PrintDocument::UseSet(int key) {
    const auto found = m_sets.find(key);
    if (found != m_sets.end())
        m_props = found->second;
}

double PrintDocument::Resolve(double value) const {
    using namespace PrintPos;
    if (value == kLastRight)
        return m_last.right;
    if (value == kLeftMargin)
        return LeftMargin();
    if (value == kRightMargin)
        return RightMargin();
    if (value == kLastTop)
        return m_last.top;
    if (value == kLastBottom)
        return m_last.bottom;
    if (value == kTopMargin)
        return TopMargin();
    if (value == kBottomMargin)
        return BottomMargin();
    return value;
}

namespace {

// The far edge (right or bottom) from the near one: free stays unknown, a
// code is resolved, another negative value is an extent.
struct FarEdge {
    bool free = false;
    double value = 0.0;
};

template <typename ResolveFunction>
FarEdge PrintFarEdge(double nearEdge, double value, ResolveFunction resolve) {
    if (value == PrintPos::kFree)
        return FarEdge{true, nearEdge};
    if (PrintPos::IsPositionCode(value))
        return FarEdge{false, resolve(value)};
    if (value < 0.0)
        return FarEdge{false, nearEdge - value};
    return FarEdge{false, value};
}

} // namespace

PrintDocument::Placement PrintDocument::PlaceText(double left, double top, double right, double bottom,
                                                  const std::string& text) const {
    const auto resolve = [this](double v) { return Resolve(v); };
    Placement placement;
    placement.rect.left = Resolve(left);
    placement.rect.top = Resolve(top);
    const FarEdge r = PrintFarEdge(placement.rect.left, right, resolve);
    const FarEdge b = PrintFarEdge(placement.rect.top, bottom, resolve);
    placement.freeWidth = r.free;
    placement.freeHeight = b.free;
    placement.rect.right = r.value;
    placement.rect.bottom = b.value;
    if (r.free || b.free) {
        const double wrap = r.free ? 0.0 : std::max(r.value - placement.rect.left, 1e-6);
        const PrintSize size = PrintMeasurer().MeasureText(text, m_props.font, wrap);
        if (r.free)
            placement.rect.right = placement.rect.left + size.width;
        if (b.free)
            placement.rect.bottom = placement.rect.top + size.height;
    }
    return placement;
}

std::optional<PrintDocument::Placement> PrintDocument::PlacePicture(double left, double top, double right,
                                                                    double bottom, const std::string& path) const {
    const std::optional<PicturePixels> pixels = PrintMeasurer().MeasurePicture(path);
    if (!pixels || pixels->width <= 0 || pixels->height <= 0)
        return std::nullopt;
    const double naturalWidth = pixels->width / m_dPictureDpiX * kCmPerInch;
    const double naturalHeight = pixels->height / m_dPictureDpiY * kCmPerInch;
    const auto resolve = [this](double v) { return Resolve(v); };
    Placement placement;
    placement.rect.left = Resolve(left);
    placement.rect.top = Resolve(top);
    const FarEdge r = PrintFarEdge(placement.rect.left, right, resolve);
    const FarEdge b = PrintFarEdge(placement.rect.top, bottom, resolve);
    placement.freeWidth = r.free;
    placement.freeHeight = b.free;
    double width = r.value - placement.rect.left;
    double height = b.value - placement.rect.top;
    if (r.free && b.free) {
        width = naturalWidth;
        height = naturalHeight;
    } else if (r.free) {
        width = height * naturalWidth / naturalHeight;
    } else if (b.free) {
        height = width * naturalHeight / naturalWidth;
    }
    placement.rect.right = placement.rect.left + width;
    placement.rect.bottom = placement.rect.top + height;
    return placement;
}

PrintRect PrintDocument::BreakIfNeeded(const Placement& placement) {
    PrintRect rect = placement.rect;
    const double limit = BottomMargin();
    if (m_bAutoBreak && placement.freeHeight && rect.top < limit && rect.bottom > limit) {
        const double height = rect.Height();
        PageBreak();
        rect.top = TopMargin();
        rect.bottom = rect.top + height;
    }
    return rect;
}

void PrintDocument::Add(PrintObjectKind kind, const PrintRect& rect, const std::string& text, bool measuredWidth) {
    Current().objects.push_back(PrintObject{kind, rect, text, m_props, measuredWidth});
    m_last = rect;
}

void PrintDocument::Line(double x1, double y1, double x2, double y2) {
    const auto resolve = [this](double v) { return Resolve(v); };
    PrintRect rect;
    rect.left = Resolve(x1);
    rect.top = Resolve(y1);
    rect.right = PrintFarEdge(rect.left, x2, resolve).value;
    rect.bottom = PrintFarEdge(rect.top, y2, resolve).value;
    Add(PrintObjectKind::Line, rect, {});
}

void PrintDocument::Box(double left, double top, double right, double bottom) {
    const auto resolve = [this](double v) { return Resolve(v); };
    PrintRect rect;
    rect.left = Resolve(left);
    rect.top = Resolve(top);
    rect.right = PrintFarEdge(rect.left, right, resolve).value;
    rect.bottom = PrintFarEdge(rect.top, bottom, resolve).value;
    Add(PrintObjectKind::Box, rect, {});
}

void PrintDocument::Write(double left, double top, double right, double bottom, const std::string& text) {
    const Placement placement = PlaceText(left, top, right, bottom, text);
    Add(PrintObjectKind::Text, BreakIfNeeded(placement), text, placement.freeWidth);
}

void PrintDocument::WriteBox(double left, double top, double right, double bottom, const std::string& text) {
    const Placement placement = PlaceText(left, top, right, bottom, text);
    Add(PrintObjectKind::FramedText, BreakIfNeeded(placement), text, placement.freeWidth);
}

bool PrintDocument::Picture(double left, double top, double right, double bottom, const std::string& path) {
    const std::optional<Placement> placement = PlacePicture(left, top, right, bottom, path);
    if (!placement)
        return false;
    Add(PrintObjectKind::Picture, BreakIfNeeded(*placement), path);
    return true;
}

PrintSize PrintDocument::RenderWrite(double left, double top, double right, double bottom, const std::string& text) {
    const PrintRect rect = PlaceText(left, top, right, bottom, text).rect;
    m_measured = PrintSize{rect.Width(), rect.Height()};
    return m_measured;
}

std::optional<PrintSize> PrintDocument::RenderPicture(double left, double top, double right, double bottom,
                                                      const std::string& path) {
    const std::optional<Placement> placement = PlacePicture(left, top, right, bottom, path);
    if (!placement)
        return std::nullopt;
    m_measured = PrintSize{placement->rect.Width(), placement->rect.Height()};
    return m_measured;
}

bool PrintDocument::Write(const std::string& path) const {
    IPrintWriter* writer = PrintWriter();
    return writer && writer->Write(*this, path);
}
