// The user guide as the user gets it: the help file (HTML) and the PDF built
// from docs/guide/ hold every chapter to its last paragraph, their links and
// pictures resolve, and text such as "<path>" or "&" stays text.

#include "app/HelpCommands.h"
#include "app/MainMenuLayout.h"
#include "app/gui/CMainTabCtrl.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "base/LocaleFreeNumbers.h"
#include "cementing/CementingChartTips.h"
#include "document/ProjectDocument.h"
#include "engines/hydraulics/CCasing_Design.h"
#include "engines/hydraulics/CCementing.h"
#include "engines/hydraulics/CHydraulics.h"
#include "engines/hydraulics/RheometerReadings.h"
#include "engines/wellsite_tools/JarBlow.h"
#include "engines/wellsite_tools/PassThroughDogleg.h"
#include "hydraulics/HydraulicsCalculators.h"
#include "input/PageToolTips.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/support/Fixtures.h"
#include "tests/support/PdfTools.h"

#include <QAction>
#include <QByteArray>
#include <QCoreApplication>
#include <QDialog>
#include <QWidget>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

const QString kHelpFile = QString(ZZ_PROGRAM_DIR) + "/Zaveza Dozudavidiz Help.html";
const QString kGuidePdf = QString(ZZ_PROGRAM_DIR) + "/Manuals/Zaveza Dozudavidiz User Guide.pdf";

QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Runs of blanks, line ends and no-break spaces as one blank.
QString Simplified(QString text) {
    text.replace(QChar(0x00A0), ' ');
    text.replace(QChar(0x2028), ' ');
    text.replace(QChar(0x2029), ' ');
    return text.simplified();
}

// What a reader of the HTML file sees, as one line of text.
QString HtmlText(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return Simplified(document.toPlainText());
}

// The PDF's text layer; ligatures ("fi" drawn as one glyph) as their letters.
QString PdfText(const QString& path) {
    QString text = QString::fromStdString(CommandOutput("pdftotext -enc UTF-8 '" + path.toStdString() + "' -"));
    // A paragraph runs on over a page break: the page's number at its foot
    // (a line of digits before the form feed) is no part of the text.
    text.replace(QRegularExpression("\\n\\d+\\n*\\f"), "\n");
    QString letters;
    for (const QChar c : text)
        letters += c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06 ? QString(c).normalized(QString::NormalizationForm_KC)
                                                                  : QString(c);
    return Simplified(letters);
}

// The text a Markdown paragraph shows: links and emphasis marks dropped,
// code spans as written, a list item's marker dropped.
QString ShownText(const QString& paragraph) {
    QString text = paragraph;
    text.remove(QRegularExpression("^\\s*([-*]|\\d+\\.)\\s+"));
    text.replace(QRegularExpression("!\\[[^\\]]*\\]\\([^)]*\\)"), "");
    text.replace(QRegularExpression("\\[([^\\]]*)\\]\\([^)]*\\)"), "\\1");
    QString shown;
    bool code = false;
    for (const QChar c : text) {
        if (c == '`')
            code = !code;
        else if (code || c != '*')
            shown += c;
    }
    return Simplified(shown);
}

struct Chapter {
    QString file;
    QStringList headings;
    QString lastParagraph; // the last paragraph of text (not a heading, table or picture)
};

std::vector<Chapter> GuideChapters(const QString& folder) {
    std::vector<Chapter> chapters;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({"*.md"}, QDir::Files, QDir::Name)) {
        Chapter chapter{name, {}, {}};
        QString paragraph;
        bool fence = false;
        const auto close = [&] {
            const QString shown = ShownText(paragraph);
            if (!shown.isEmpty())
                chapter.lastParagraph = shown;
            paragraph.clear();
        };
        for (const QString& line : ReadText(dir.filePath(name)).split('\n')) {
            const QString trimmed = line.trimmed();
            if (trimmed.startsWith("```")) {
                fence = !fence;
                close();
            } else if (fence) {
                continue;
            } else if (trimmed.startsWith('#')) {
                close();
                chapter.headings += ShownText(trimmed.section(' ', 1));
            } else if (trimmed.isEmpty() || trimmed.startsWith('|') || trimmed.startsWith("![")) {
                close();
            } else {
                if (trimmed.startsWith("- ") || QRegularExpression("^\\d+\\. ").match(trimmed).hasMatch())
                    close(); // a list item is a paragraph of its own
                paragraph += line + "\n";
            }
        }
        close();
        chapters.push_back(chapter);
    }
    return chapters;
}

// Builds a guide from `chapters` (file name, Markdown) with the program's
// guide builder; returns the HTML and PDF paths, empty when it failed.
std::pair<QString, QString> BuildGuide(const ScratchFolder& folder,
                                       const std::vector<std::pair<std::string, std::string>>& chapters) {
    std::filesystem::create_directories(folder.Path() / "guide");
    for (const auto& [name, text] : chapters)
        WriteWholeFile((folder.Path() / "guide" / name).string(), text);
    const QString html = QString::fromStdString(folder.File("guide.html"));
    const QString pdf = QString::fromStdString(folder.File("guide.pdf"));
    QProcess builder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    builder.setProcessEnvironment(environment);
    builder.start(ZZ_MAKE_GUIDE, {QString::fromStdString((folder.Path() / "guide").string()), html, pdf});
    if (!builder.waitForFinished(60000) || builder.exitCode() != 0) {
        ADD_FAILURE() << "the guide builder failed: " << builder.readAllStandardError().toStdString();
        return {};
    }
    return {html, pdf};
}

TEST(UserGuideText, AngleBracketsAndAmpersandsStayText) {
    ScratchFolder folder;
    const auto [html, pdf] = BuildGuide(
        folder, {{"00-first.md", "# First\n\nWhere nothing opens it the program says \"Report written to <path>\".\n\n"
                                 "The old program is kept as \"<program>.bak\"; a < b and b > a; R&D & more, "
                                 "&amp; as written.\n\nA code span keeps its text: `x < y && z` and\n`<a "
                                 "long\nspan>` over a line end.\n\n```\nfenced <block> & text\n```\n\n"
                                 "The first chapter ends here.\n"},
                 {"01-second.md", "# Second <chapter>\n\nThe second chapter ends here.\n"}});
    ASSERT_FALSE(html.isEmpty());
    const QString texts[] = {"Report written to <path>",
                             "\"<program>.bak\"; a < b and b > a; R&D & more, &amp; as written.",
                             "A code span keeps its text: x < y && z and <a long span> over a line end.",
                             "fenced <block> & text",
                             "The first chapter ends here.",
                             "Second <chapter>",
                             "The second chapter ends here."};
    const QString shownHtml = HtmlText(ReadText(html));
    const QString shownPdf = PdfText(pdf);
    for (const QString& text : texts) {
        EXPECT_TRUE(shownHtml.contains(text)) << text.toStdString() << "\n in the HTML: " << shownHtml.toStdString();
        EXPECT_TRUE(shownPdf.contains(text)) << text.toStdString() << "\n in the PDF: " << shownPdf.toStdString();
    }
    // The raw HTML writes them as entities, never as a tag.
    EXPECT_FALSE(ReadText(html).contains("<path>"));
}

class BuiltUserGuide : public ::testing::Test {
protected:
    void SetUp() override {
        html = ReadText(kHelpFile);
        ASSERT_FALSE(html.isEmpty()) << "no help file " << kHelpFile.toStdString();
        chapters = GuideChapters(ZZ_GUIDE_DIR);
        ASSERT_GE(chapters.size(), 2u);
    }
    QString html;
    std::vector<Chapter> chapters;
};

TEST_F(BuiltUserGuide, EveryChapterIsThereToItsLastParagraph) {
    const QString shownHtml = HtmlText(html);
    const QString shownPdf = PdfText(kGuidePdf);
    ASSERT_FALSE(shownPdf.isEmpty());
    for (const Chapter& chapter : chapters) {
        ASSERT_FALSE(chapter.lastParagraph.isEmpty()) << chapter.file.toStdString();
        EXPECT_TRUE(shownHtml.contains(chapter.lastParagraph))
            << chapter.file.toStdString() << ": " << chapter.lastParagraph.toStdString();
        EXPECT_TRUE(shownPdf.contains(chapter.lastParagraph))
            << chapter.file.toStdString() << ": " << chapter.lastParagraph.toStdString();
        for (const QString& heading : chapter.headings) {
            EXPECT_TRUE(shownHtml.contains(heading)) << chapter.file.toStdString() << ": " << heading.toStdString();
            EXPECT_TRUE(shownPdf.contains(heading)) << chapter.file.toStdString() << ": " << heading.toStdString();
        }
    }
}

// The headings' anchors in the help file.
QSet<QString> Anchors(const QString& html) {
    QSet<QString> anchors;
    for (const auto& m : QRegularExpression("<a name=\"([^\"]+)\"").globalMatch(html))
        anchors.insert(m.captured(1));
    return anchors;
}

// Help > Online documentation and Online videos of a build without a
// documentation host open chapters that the help file has.
TEST_F(BuiltUserGuide, WithoutAHostTheOnlineItemsOpenChaptersOfTheGuide) {
    ScriptedUserInterface ui{[](const std::string& what) { ADD_FAILURE() << what; }};
    ProjectDocument doc;
    doc.m_strHelpFile = kHelpFile.toStdString();
    OpenOnlineDocumentation(doc, "");
    OpenOnlineVideos(doc, "");
    ASSERT_EQ(ui.m_openedWithDesktop.size(), 2u);
    const QSet<QString> anchors = Anchors(html);
    for (const std::string& address : ui.m_openedWithDesktop) {
        const QString opened = QString::fromStdString(address);
        EXPECT_TRUE(opened.startsWith("file://" + kHelpFile + "#")) << address;
        EXPECT_TRUE(anchors.contains(opened.section('#', -1))) << address;
    }
}

TEST_F(BuiltUserGuide, EveryLinkAndPictureResolves) {
    const QSet<QString> anchors = Anchors(html);
    // Each anchor names one heading, so a link cannot land on a namesake.
    QStringList names;
    for (const auto& m : QRegularExpression("<a name=\"([^\"]+)\"").globalMatch(html))
        names += m.captured(1);
    EXPECT_EQ(names.size(), anchors.size()) << "an anchor names two headings";
    QSet<QString> linked; // the texts of the links
    const QRegularExpression link("<a href=\"([^\"]*)\">(.*?)</a>", QRegularExpression::DotMatchesEverythingOption);
    for (const auto& m : link.globalMatch(html)) {
        const QString target = m.captured(1);
        if (target.startsWith('#'))
            EXPECT_TRUE(anchors.contains(target.mid(1))) << "no heading for the link " << target.toStdString();
        else
            ADD_FAILURE() << "a link out of the guide: " << target.toStdString();
        linked.insert(HtmlText(m.captured(2)));
    }
    // The contents list links every chapter after the title page.
    for (std::size_t n = 1; n < chapters.size(); ++n) {
        ASSERT_FALSE(chapters[n].headings.isEmpty());
        EXPECT_TRUE(linked.contains(chapters[n].headings.front())) << chapters[n].headings.front().toStdString();
    }

    // Every picture the pages show is in the file, embedded and readable.
    int pictures = 0;
    const QDir guide(ZZ_GUIDE_DIR);
    for (const Chapter& chapter : chapters)
        pictures += static_cast<int>(ReadText(guide.filePath(chapter.file)).count("!["));
    int embedded = 0;
    for (const auto& m : QRegularExpression("<img src=\"([^\"]*)\"").globalMatch(html)) {
        const QString source = m.captured(1);
        ++embedded;
        ASSERT_TRUE(source.startsWith("data:image/png;base64,")) << source.left(80).toStdString();
        const QImage picture =
            QImage::fromData(QByteArray::fromBase64(source.mid(int(std::strlen("data:image/png;base64,"))).toLatin1()));
        EXPECT_FALSE(picture.isNull()) << "picture " << embedded;
    }
    EXPECT_EQ(embedded, pictures);
}

// The guide's text as a reader sees it, one blank between words, emphasis
// marks dropped.
QString GuideText() {
    QString guide;
    const QDir folder(ZZ_GUIDE_DIR);
    for (const QString& name : folder.entryList({"*.md"}, QDir::Files, QDir::Name))
        guide += ReadText(folder.filePath(name)) + "\n";
    return Simplified(guide.remove('*'));
}

double CarryingCapacityIndex(double pv, double yp, double mudWeight, double annularVelocity) {
    CHydraulics hydraulics;
    return hydraulics.CalcCarryingCapacityIndex(pv, yp, RheometerReadings{}, annularVelocity, mudWeight);
}

double BitPressureDrop(double tfa, double mudWeight, double flowRate) {
    double drop = 0.0, hhp = 0.0, perSquareInch = 0.0, jetVelocity = 0.0, impact = 0.0;
    CHydraulics().CalcBitHydraulics(tfa, 0.0, mudWeight, flowRate, 8.5, drop, hhp, perSquareInch, jetVelocity, impact);
    return drop;
}

// API burst rating (psi) of a pipe without axial load.
double ApiBurst(double od, double id, double yield) {
    CCasing_Design pipe;
    pipe.SetUnits(1, 1, 1, 1, 1);
    pipe.m_dOuterDiameter = od;
    pipe.m_dInnerDiameter = id;
    pipe.m_dYieldStrength = yield;
    return pipe.BurstRating();
}

// The jar's blow (klbs, klbs.s, s) for the guide's collars case: 6 1/2 x
// 2 13/16 in collars 270 ft above and 330 ft below the jar, 5 in 19.5 lb/ft
// drill pipe above, an 8 in stroke.
JarBlow CollarsBlow(double klbs) {
    JarBlowInputs in;
    in.hammerArea = M_PI / 4.0 * (6.5 * 6.5 - 2.8125 * 2.8125);
    in.hammerLength = 270.0;
    in.drillPipeArea = M_PI / 4.0 * (5.0 * 5.0 - 4.276 * 4.276);
    in.anvilArea = in.hammerArea;
    in.anvilLength = 330.0;
    in.stroke = 8.0;
    in.load = klbs * 1000.0;
    const std::optional<JarBlow> blow = CalcJarBlow(in);
    return blow ? *blow : JarBlow{};
}

// The worked examples of the guide, worked by hand there, are what the
// program computes: each line of the guide that states a result and the
// program's value for the same inputs, rounded as the guide writes it.
TEST(UserGuideFormulas, TheGuidesWorkedExamplesAreTheProgramsResults) {
    const QString guide = GuideText();
    const struct {
        const char* guideText; // as the guide writes it
        double program;
        int decimals;
        const char* shown;
    } cases[] = {
        // A 30 ft, 6.5 in tool in an 8.5 in hole.
        {"the critical dogleg severity is 18,000 / (pi x 674.73) = 8.49 deg/100ft",
         CriticalDoglegSeverity({8.5, 6.5, 30.0, 1, 1}), 2, "8.49"},
        {"10 ppg at 500 gpm through 0.6 sq in: 639.6 psi", BitPressureDrop(0.6, 10.0, 500.0), 1, "639.6"},
        {"For example 10 ppg at 500 gpm through 0.6 sq in gives 639.6 psi", BitPressureDrop(0.6, 10.0, 500.0), 1,
         "639.6"},
        {"CCI = 186.6 x 10 x 120 / 400,000 = 0.56", CarryingCapacityIndex(15.0, 10.0, 10.0, 120.0), 2, "0.56"},
        {"For example 10 ppg gives 1 - 10 / 65.4 = 0.8471", SingleFluidBuoyancyFactor(10.0, 1), 4, "0.8471"},
        {"3 x 0.000081 x 36 x 12 x 0.95 = 0.0997 bbl per stroke", PumpOutputPerStroke(1, 6.0, 12.0, 95.0, 1.0), 4,
         "0.0997"},
        // The well geometry read row by row: 12.415 in or 8.681 in around 5 in pipe.
        {"(12.415^2 - 5^2) / 1029.4 = 0.12544 bbl/ft", CCementing::AnnularCapacityPerLength(5.0, 1, 1, 1, 12.415), 5,
         "0.12544"},
        {"(8.681^2 - 5^2) / 1029.4 = 0.04892 bbl/ft", CCementing::AnnularCapacityPerLength(5.0, 1, 1, 1, 8.681), 5,
         "0.04892"},
        // The displacement: 87 % body and 13 % tool joint, or the body alone.
        {"holds 4.143^2 / 1029.4 = 0.01667 bbl/ft", CCementing::CapacityPerLength(3.25, 4.276, 1, 1, 1), 5, "0.01667"},
        {"the body's 4.276^2 / 1029.4 = 0.01776 bbl/ft", CCementing::CapacityPerLength(3.25, 4.276, 1, 1, 0), 5,
         "0.01776"},
        {"1,794 m hold 15.60 m^3 instead of 16.62 m^3", 1794.0 * CCementing::CapacityPerLength(3.25, 4.276, 2, 3, 1), 2,
         "15.60"},
        {"1,794 m hold 15.60 m^3 instead of 16.62 m^3", 1794.0 * CCementing::CapacityPerLength(3.25, 4.276, 2, 3, 0), 2,
         "16.62"},
        // The jar's blow.
        {"c = sqrt(E x 144 x 32.174 / 490) = 16,842 ft/s", CollarsBlow(100.0).waveSpeed, 0, "16842"},
        {"T = 0.1149 s", CollarsBlow(100.0).strokeTime, 4, "0.1149"},
        {"an impact of 243.0 klbs", CollarsBlow(100.0).peakAtJar / 1000.0, 1, "243.0"},
        {"an impulse of 5.235 klbs.s at the jar", CollarsBlow(100.0).impulseAtJar / 1000.0, 3, "5.235"},
        {"427.0 klbs (13.14 klbs.s) at the stuck point", CollarsBlow(100.0).peakAtStuckPoint / 1000.0, 1,
         "427.0"},
        {"427.0 klbs (13.14 klbs.s) at the stuck point", CollarsBlow(100.0).impulseAtStuckPoint / 1000.0, 2,
         "13.14"},
        {"the stroke closes at 138.7 klbs", CollarsBlow(50.0).closingForce / 1000.0, 1, "138.7"},
        {"the impact is 143.3 klbs", CollarsBlow(50.0).peakAtJar / 1000.0, 1, "143.3"},
        // 9 5/8 in 47 lb/ft N-80.
        {"0.875 x 2 x 80,000 x 0.472 / 9.625 = 6,865 psi", ApiBurst(9.625, 8.681, 80000.0), 0, "6865"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(guide.contains(QString::fromUtf8(c.guideText))) << "the guide no longer says: " << c.guideText;
        EXPECT_EQ(FormatFixed(c.program, c.decimals), c.shown) << c.guideText;
    }
}

// The three readings a new user gets wrong are said in the windows too, with
// the guide's numbers.
TEST(UserGuideFormulas, TheWindowsSayHowTheyReadTheirNumbers) {
    const QString guide = GuideText();
    const struct {
        const char* tip;
        const char* numbers[2];
    } tips[] = {{kWellGeometryRowsTip, {"250.9 bbl", "97.8 bbl"}},
                {kStringVolumesTip, {"15.60 m", "16.62 m"}},
                {kScheduleChartTip, {"12.62 ppg", "11.78 ppg"}},
                {kCementModelTip, {"9.09 psi", "17.46 psi"}}};
    for (const auto& t : tips)
        for (const char* number : t.numbers) {
            EXPECT_TRUE(QString::fromUtf8(t.tip).contains(number)) << t.tip;
            EXPECT_TRUE(guide.contains(number)) << number;
        }

    ScriptedUserInterface ui{[](const std::string&) {}};
    ScratchFolder program, temp;
    CZevuzaZadodazorirDlg w;
    StartAndShowMainWindow(w, program, temp, 1280, 800);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    w.TabCtrl()->ShowPage(4); // the cementing page
    const struct {
        const char* widget;
        const char* tip;
    } widgets[] = {{"wellGeometryGrid", kWellGeometryRowsTip},
                   {"stringVolumeGrid", kStringVolumesTip},
                   {"hydraulicsModel", kCementModelTip}};
    for (const auto& shown : widgets) {
        const QWidget* widget = w.findChild<QWidget*>(shown.widget);
        ASSERT_NE(widget, nullptr) << shown.widget;
        EXPECT_TRUE(widget->toolTip().contains(QString::fromUtf8(shown.tip))) << shown.widget;
    }
}

// The menu path as the guide writes it: "Tools > Pipe Length Calculator".
QString GuideMenuPath(const char* path) {
    QString text = QString::fromUtf8(path);
    text.remove('&');
    return text.replace(">", " > ");
}

// Items that switch a setting, choose a unit, leave the program, read or
// write a project, or reach the network or the desktop: they open no window
// of their own to describe.
bool OpensNoWindowOfItsOwn(const QString& path) {
    static const QStringList settings = {"Units > ", " > Yes", " > No", "Decimal Point", "Decimal Place",
                                         "Survey Calculation Method > ", "Show / Hide Parameter Columns > ",
                                         "Buckling Lines > ", "Buckling Model > ", "SnS - ", "Include Bow Spring Force",
                                         "Use Flow units as pump rate"};
    static const QStringList commands = {"File > New", "File > Open...", "File > Save", "File > Save As...",
                                         "File > Exit", "File > Export BHA", "File > Import BHA",
                                         "Help > Help", "Help > Online documentation", "Help > Online videos",
                                         "Help > Open documentation folder", "Help > Open install folder",
                                         "Help > Open project folder", "Help > Check for update",
                                         "Help > Download updates", "Help > Download and Install updates",
                                         "Help > Auto check for updates", "Tools > Reset All Charts"};
    for (const QString& s : settings)
        if (path.startsWith(s) || path.contains(s))
            return true;
    return commands.contains(path);
}

// Every menu item that opens a window, run on the field example after its
// calculations, names that window (by its title) in the guide, beside the
// item's menu path.
TEST(UserGuideWindows, EveryWindowOfTheMenusHasItsSection) {
    const QString guide = GuideText();

    ScriptedUserInterface ui{[](const std::string&) {}};
    ScratchFolder program, temp;
    CZevuzaZadodazorirDlg w;
    w.m_doc.m_strCommandLineFile = std::string(ZZ_DATA_DIR) + "/Examples/Field_8.5in_Drilling.peng";
    StartAndShowMainWindow(w, program, temp, 1280, 800);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    for (int run : {MainCommand::kHydraulics, MainCommand::kTorqueAndDrag, MainCommand::kTorqueAndDragSnapshot})
        w.CommandAction(run)->trigger();

    QStringList opened;
    const ModalInterceptor previous = SetModalInterceptor([&](QDialog& dialog) {
        opened += dialog.windowTitle();
        return static_cast<int>(QDialog::Rejected);
    });
    QSet<QString> titles;
    for (const MainMenuItem& item : MainMenuItems()) {
        const QString path = GuideMenuPath(item.path);
        if (item.commandId == 0 || OpensNoWindowOfItsOwn(path))
            continue;
        QAction* action = w.CommandAction(item.commandId);
        if (!action || !action->isEnabled())
            continue;
        opened.clear();
        action->trigger();
        QCoreApplication::processEvents();
        if (opened.isEmpty())
            continue;
        titles.insert(opened.front());
        std::printf("%s -> \"%s\"\n", qPrintable(path), qPrintable(opened.front()));
        EXPECT_TRUE(guide.contains(path)) << "the guide never names " << path.toStdString();
        EXPECT_TRUE(guide.contains(opened.front()))
            << "the guide never names the window \"" << opened.front().toStdString() << "\" of " << path.toStdString();
    }
    SetModalInterceptor(previous);
    // The walk reached the windows of every menu (results need the runs above).
    for (const char* title : {"Generate Reports", "Pipe Data", "Chart Defualts", "Results", "Chart Result",
                              "Stress Data", "Pipe Length Calculator", "Pipe Class Editor", "Screen Info",
                              "About Zaveza Dozudavidiz"})
        EXPECT_TRUE(titles.contains(title)) << title << " never opened";
}

} // namespace
