// Writing and reading the 28 stored chart formats is part of every project
// save and open.
#include "base/TextSplit.h"
#include "document/ChartFormat.h"

#include <benchmark/benchmark.h>

static void BM_ChartFormatWriteAndRead(benchmark::State& state) {
    ChartFormat source;
    source.m_strTitle = "Drillers Hookload's";
    for (int i = 0; i < 10; ++i)
        source.m_strLabels[static_cast<size_t>(i)] = {"", "10.00", "20.00", "label", "", ""};
    for (auto _ : state) {
        std::string text = ChartFormatText(source, "\n");
        ChartFormat target;
        std::vector<std::string> tokens;
        size_t start = 0;
        for (int index = 0; index < kChartFormatBlockLines; ++index) {
            size_t end = text.find('\n', start);
            SplitAtChar(text.substr(start, end - start), "\t", tokens);
            ReadChartFormatTokens(target, tokens, index);
            start = end + 1;
        }
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(BM_ChartFormatWriteAndRead);
