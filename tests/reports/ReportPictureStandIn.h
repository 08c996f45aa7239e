#pragma once
// Stands in for the chart window while the report writers run: each chart
// asked for is kept (with its record as it stood while drawn), and, when the
// builder asked for a report picture, a small bitmap and its JPEG copy are
// written where the window would write them (or, asked for the picture in
// memory, the bitmap is handed back and no file is written).

#include "base/TextFiles.h"
#include "charts/ChartPdfExport.h"
#include "charts/ResultsChartBuilder.h"
#include "tests/support/Fixtures.h"

#include <string>
#include <utility>
#include <vector>

struct RenderedPicture {
    ResultsChartWindowInputs inputs;
    ChartFormat record;
};

// A 1 x 1 white bitmap.
inline std::string TinyBitmap() {
    const unsigned char bytes[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0,
                                   0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0x13, 0x0B,
                                   0,   0,   0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 0};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class ReportPictureStandIn {
public:
    ReportPictureStandIn() {
        m_previous = SetResultsChartViewer([this](ResultsChartWindowInputs& inputs) {
            rendered.push_back({inputs, *inputs.format});
            inputs.format->m_bAutoScale = 0; // drawn: no longer a first build
            if (inputs.report.picture) {
                *inputs.report.picture = TinyBitmap();
            } else if (inputs.report.on) {
                WriteWholeFile(inputs.imageFile, TinyBitmap());
                WriteWholeFile(ChartJpegPath(inputs.imageFile), TinyBitmap());
            }
        });
    }
    ~ReportPictureStandIn() { SetResultsChartViewer(std::move(m_previous)); }
    ReportPictureStandIn(const ReportPictureStandIn&) = delete;
    ReportPictureStandIn& operator=(const ReportPictureStandIn&) = delete;

    std::vector<RenderedPicture> rendered;

private:
    ResultsChartViewer m_previous;
};
