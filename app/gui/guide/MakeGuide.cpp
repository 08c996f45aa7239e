// Builds the user guide from its Markdown pages: one self-contained HTML file
// (pictures embedded) that Help > Help opens, and the same guide as an A4 PDF
// for the documentation folder.
//
//   zz_make_guide <guide folder> <HTML file> <PDF file>
//
// The pages are the folder's *.md files in the order of their names; the
// pictures they show are PNG files under the folder, named relative to it.
// The pages are plain Markdown without HTML: a "<" or "&" in the text is
// text ("Report written to <path>", "a < b", "R&D"), never the start of a
// tag or an entity. Code goes in backticks or fenced blocks.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace {

// GitHub's Markdown without raw HTML: the pages hold none (see above).
constexpr QTextDocument::MarkdownFeatures kGuideMarkdown(QTextDocument::MarkdownDialectGitHub |
                                                         QTextDocument::MarkdownNoHTML);

bool Fail(const QString& message) {
    std::fprintf(stderr, "zz_make_guide: %s\n", qPrintable(message));
    return false;
}

// `text`, one paragraph or part of one (no fenced code in it), with every
// "&" and "<" outside code spans written as an entity. A run of backticks
// opens a code span only when the same run closes it later in the paragraph
// (the span may run over a line end); otherwise its backticks are text.
QString EscapeParagraph(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '`') {
            qsizetype run = 1;
            while (i + run < text.size() && text[i + run] == '`')
                ++run;
            const QString ticks(run, '`');
            qsizetype close = text.indexOf(ticks, i + run);
            // The closing run is exactly as long as the opening one.
            while (close >= 0 && close + run < text.size() && text[close + run] == '`') {
                qsizetype end = close;
                while (end < text.size() && text[end] == '`')
                    ++end;
                close = text.indexOf(ticks, end);
            }
            if (close < 0) {
                out += ticks;
                i += run - 1;
            } else {
                out += text.mid(i, close + run - i);
                i = close + run - 1;
            }
        } else if (c == '\\' && i + 1 < text.size()) {
            out += text.mid(i, 2);
            ++i;
        } else if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else {
            out += c;
        }
    }
    return out;
}

// `markdown` with every "&" and "<" of its text written as an entity, so the
// Markdown reader shows them as they stand: a "<path>" read as an HTML tag
// would swallow the rest of the guide. Code spans and fenced code blocks
// show their text literally already and are left alone, as is a character
// after a backslash.
QString EscapeTextCharacters(const QString& markdown) {
    QString out;
    QString paragraph;
    QString fence; // the fence that opened the current code block, empty outside one
    const auto flush = [&] {
        out += EscapeParagraph(paragraph);
        paragraph.clear();
    };
    const QStringList lines = markdown.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n] + (n + 1 < lines.size() ? "\n" : "");
        const QString trimmed = lines[n].trimmed();
        if (!fence.isEmpty()) {
            if (trimmed.startsWith(fence) && trimmed.count(fence[0]) == trimmed.size())
                fence.clear();
            out += line;
        } else if (trimmed.startsWith("```") || trimmed.startsWith("~~~")) {
            flush();
            qsizetype length = 0;
            while (length < trimmed.size() && trimmed[length] == trimmed[0])
                ++length;
            fence = QString(length, trimmed[0]);
            out += line;
        } else if (trimmed.isEmpty()) {
            flush();
            out += line;
        } else {
            paragraph += line;
        }
    }
    flush();
    return out;
}

// The anchor of a heading, as GitHub names it: lower case, letters, digits,
// blanks and hyphens kept, every blank a hyphen ("Jar placement (Tools >
// Jar Placement)" -> "jar-placement-tools--jar-placement"). Links between
// chapters are written [text](#anchor).
QString HeadingAnchor(const QString& heading) {
    QString anchor;
    for (const QChar c : heading.trimmed().toLower()) {
        if (c.isLetterOrNumber() || c == '-' || c == '_')
            anchor += c;
        else if (c == ' ')
            anchor += '-';
    }
    return anchor;
}

// The anchors of the headings in their order: a heading whose anchor came
// before gets "-1", "-2", ... appended, as GitHub does, so that every anchor
// names one heading.
class HeadingAnchors {
public:
    QString Next(const QString& heading) {
        const QString anchor = HeadingAnchor(heading);
        const int seen = m_seen[anchor]++;
        return seen == 0 ? anchor : anchor + "-" + QString::number(seen);
    }

private:
    QHash<QString, int> m_seen;
};

// The heading text of a Markdown heading line ("## Pump data" -> "Pump
// data"), or an empty text when the line is no heading. Emphasis and code
// marks are dropped as the reader drops them.
QString HeadingText(const QString& line, int& level) {
    level = 0;
    while (level < line.size() && line[level] == '#')
        ++level;
    if (level == 0 || level > 6 || level >= line.size() || line[level] != ' ') {
        level = 0;
        return {};
    }
    QString text = line.mid(level + 1).trimmed();
    text.remove('`');
    text.remove('*');
    return text.replace("&lt;", "<").replace("&amp;", "&");
}

// The contents list, a page of its own after the title page: every chapter
// (level-1 heading) after the title page with its sections (level-2
// headings), each a link to its heading.
QString ContentsList(const QString& markdown) {
    QString list = "# Contents\n\n";
    bool inFence = false;
    int chapter = 0; // 1 on the title page
    HeadingAnchors anchors;
    for (const QString& line : markdown.split('\n')) {
        if (line.trimmed().startsWith("```") || line.trimmed().startsWith("~~~"))
            inFence = !inFence;
        int level = 0;
        const QString text = inFence ? QString() : HeadingText(line, level);
        if (level == 0)
            continue;
        if (level == 1)
            ++chapter;
        const QString anchor = anchors.Next(text);
        if (chapter >= 2 && (level == 1 || level == 2))
            list += QString(level == 1 ? "- " : "  - ") + "[" + text + "](#" + anchor + ")\n";
    }
    return list + "\n";
}

// The pages joined into one Markdown text, each page starting on a new page
// of the PDF (the pages' level-1 headings carry the break), with the
// contents list after the first page.
bool ReadPages(const QDir& folder, QString& markdown) {
    const QStringList pages = folder.entryList({"*.md"}, QDir::Files, QDir::Name);
    if (pages.isEmpty())
        return Fail("no *.md page in " + folder.path());
    QStringList texts;
    for (const QString& page : pages) {
        QFile file(folder.filePath(page));
        if (!file.open(QIODevice::ReadOnly))
            return Fail("cannot read " + file.fileName());
        texts += EscapeTextCharacters(QString::fromUtf8(file.readAll()));
    }
    const QString contents = ContentsList(texts.join("\n\n"));
    for (qsizetype n = 0; n < texts.size(); ++n) {
        markdown += texts[n] + "\n\n";
        if (n == 0 && texts.size() > 1)
            markdown += contents;
    }
    return true;
}

// Every heading carries its anchor, the target of the contents list and of
// the links between chapters.
void NameHeadings(QTextDocument& document) {
    QTextCursor cursor(&document);
    HeadingAnchors anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.text().trimmed().isEmpty())
            continue;
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorNames({anchors.Next(block.text())});
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
}

// Every picture of the document loaded from the guide folder and drawn at
// most `widthPixels` wide; false when a picture named by a page is missing.
bool LoadPictures(QTextDocument& document, const QDir& folder, int widthPixels, bool embed) {
    bool complete = true;
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QString name = format.name();
            const QImage picture(folder.filePath(name));
            if (picture.isNull()) {
                complete = Fail("missing picture " + folder.filePath(name));
                continue;
            }
            const double width = std::min(picture.width(), widthPixels);
            format.setWidth(width);
            format.setHeight(width * picture.height() / picture.width());
            if (embed) {
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                picture.save(&buffer, "PNG");
                format.setName("data:image/png;base64," + QString::fromLatin1(png.toBase64()));
            } else {
                document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
            }
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    return complete;
}

// Each level-1 heading after the first opens a new page of the PDF.
void BreakPagesAtChapters(QTextDocument& document) {
    bool first = true;
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1)
            continue;
        if (!first) {
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setPosition(block.position());
            cursor.setBlockFormat(format);
        }
        first = false;
    }
}

bool WriteHtml(const QString& markdown, const QDir& folder, const QString& path) {
    QTextDocument document;
    document.setMarkdown(markdown, kGuideMarkdown);
    NameHeadings(document);
    const bool pictures = LoadPictures(document, folder, 960, true);
    QString html = document.toHtml();
    html.replace("<head>", "<head><meta charset=\"utf-8\" /><title>Zaveza Dozudavidiz Help</title>"
                           "<style>body { max-width: 62em; margin: 1em auto; font-family: sans-serif; }"
                           " table { border-collapse: collapse; } td, th { border: 1px solid #999;"
                           " padding: 2px 6px; }</style>");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Fail("cannot write " + path);
    file.write(html.toUtf8());
    return pictures && file.error() == QFile::NoError;
}

bool WritePdf(const QString& markdown, const QDir& folder, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QPdfWriter writer(path);
    writer.setTitle("Zaveza Dozudavidiz User Guide");
    writer.setCreator("Zaveza Dozudavidiz");
    writer.setResolution(96);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                     QPageLayout::Millimeter));
    QTextDocument document;
    document.setMarkdown(markdown, kGuideMarkdown);
    NameHeadings(document);
    // An A4 page less its margins holds 174 mm: 657 pixels at 96 dpi, less
    // what the layout keeps for the text frame.
    const bool pictures = LoadPictures(document, folder, 560, false);
    BreakPagesAtChapters(document);
    document.print(&writer);
    return pictures;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: zz_make_guide <guide folder> <HTML file> <PDF file>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QString markdown;
    if (!ReadPages(folder, markdown))
        return 1;
    const bool html = WriteHtml(markdown, folder, QString::fromLocal8Bit(argv[2]));
    const bool pdf = WritePdf(markdown, folder, QString::fromLocal8Bit(argv[3]));
    return html && pdf ? 0 : 1;
}
