// Builds the user guide from its Markdown pages: one self-contained HTML file
// (pictures embedded) that Help > Help opens, and the same guide as an A4 PDF
// for the documentation folder.
//
//   zz_make_guide <guide folder> <HTML file> <PDF file>
//
// The pages are the folder's *.md files in the order of their names; the
// pictures they show are PNG files under the folder, named relative to it.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace {

bool Fail(const QString& message) {
    std::fprintf(stderr, "zz_make_guide: %s\n", qPrintable(message));
    return false;
}

// The pages joined into one Markdown text, each page starting on a new page
// of the PDF (the pages' level-1 headings carry the break).
bool ReadPages(const QDir& folder, QString& markdown) {
    const QStringList pages = folder.entryList({"*.md"}, QDir::Files, QDir::Name);
    if (pages.isEmpty())
        return Fail("no *.md page in " + folder.path());
    for (const QString& page : pages) {
        QFile file(folder.filePath(page));
        if (!file.open(QIODevice::ReadOnly))
            return Fail("cannot read " + file.fileName());
        markdown += QString::fromUtf8(file.readAll()) + "\n\n";
    }
    return true;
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
    document.setMarkdown(markdown);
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
    document.setMarkdown(markdown);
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
