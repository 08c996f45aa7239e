#include "surveys/gui/CWellSchematic.h"
#include "surveys/gui/WellSchematicView.h"
#include "tests/engines/surveys/WellSchematicSamples.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {
const std::vector<std::string>& kHeadingRow = kSchematicHeadingRow;
const std::vector<std::string>& kBlankRow = kSchematicBlankRow;
const WellSchematicTable kOnshore = OnshoreSchematicSample();
const WellSchematicTable kOffshore = OffshoreSchematicSample();

QImage Render(const WellSchematicTable& table, int lengthUnit = 1) {
    WellSchematicView view([table] { return table; }, [lengthUnit] { return lengthUnit; }, 0);
    view.resize(400, 620);
    return view.RenderImage();
}

int DarkPixels(const QImage& image, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 80)
                ++count;
    return count;
}

const QColor kFormation(233, 150, 122), kSea(50, 50, 255), kBore(240, 240, 240);
} // namespace

TEST(WellSchematicView, OnshoreColoursShoesAndLabels) {
    const QImage image = Render(kOnshore);
    const struct {
        QPoint at;
        QColor colour;
        const char* what;
    } samples[] = {
        {{0, 0}, Qt::black, "frame"},
        {{395, 30}, Qt::white, "inside the frame above the well"},
        {{200, 300}, kFormation, "formation beside the well"},
        {{300, 300}, kBore, "bore of the 9 5/8 casing"},
        {{300, 500}, kBore, "bore of the open hole"},
        {{248, 158}, Qt::black, "left shoe of the 20 in casing"},
        {{352, 158}, Qt::black, "right shoe of the 20 in casing"},
        {{275, 300}, Qt::black, "left wall of the 9 5/8 casing"},
    };
    for (const auto& s : samples)
        EXPECT_EQ(image.pixelColor(s.at), s.colour) << s.what;
    // "20 Casing", "MD:2000ft" and "TVD:2000ft" stand below the shoe at 160.
    EXPECT_GT(DarkPixels(image, {10, 176, 100, 12}), 15) << "MD label";
    EXPECT_GT(DarkPixels(image, {10, 561, 100, 12}), 15) << "open hole labels";
    EXPECT_EQ(DarkPixels(image, {10, 240, 200, 180}), 0) << "no text inside the formation between the shoes";
}

TEST(WellSchematicView, OffshoreSeaAirGapAndRiser) {
    const QImage image = Render(kOffshore, 2);
    EXPECT_EQ(image.pixelColor(200, 62), kBore) << "air gap band";
    EXPECT_EQ(image.pixelColor(200, 90), kSea) << "open water beside the riser";
    EXPECT_EQ(image.pixelColor(370, 90), kSea) << "open water right of the riser";
    EXPECT_EQ(image.pixelColor(300, 90), kBore) << "inside the riser";
    EXPECT_EQ(image.pixelColor(200, 300), kFormation) << "formation below the mudline";
    EXPECT_GT(DarkPixels(image, {10, 86, 60, 12}), 10) << "riser label at mid-height";
}

TEST(WellSchematicView, NoSectionsDrawOnlyTheFrame) {
    for (const WellSchematicTable& table : {WellSchematicTable{}, WellSchematicTable{kHeadingRow, kBlankRow}}) {
        const QImage image = Render(table);
        EXPECT_EQ(image.pixelColor(200, 300), Qt::white);
        EXPECT_GT(DarkPixels(image, {100, 10, 200, 20}), 20) << "the title";
    }
}

TEST(WellSchematicView, NarrowPanelStaysEmpty) {
    WellSchematicView view([] { return kOnshore; }, [] { return 1; }, 3);
    view.SetMinimumDrawingWidth(250);
    view.resize(249, 600);
    const QImage narrow = view.RenderImage();
    EXPECT_EQ(narrow.pixelColor(0, 0), narrow.pixelColor(100, 300)) << "nothing drawn";
    EXPECT_NE(narrow.pixelColor(0, 0), QColor(Qt::black));
    view.resize(250, 600);
    EXPECT_EQ(view.RenderImage().pixelColor(0, 0), QColor(Qt::black));
}

TEST(WellSchematicView, WindowDrawsOverItsWholeClientArea) {
    CWellSchematic window([] { return kOnshore; }, [] { return 1; });
    EXPECT_EQ(window.windowTitle(), "Well Schematic");
    window.View()->resize(400, 620);
    EXPECT_EQ(window.View()->RenderImage().pixelColor(200, 300), kFormation);
}
