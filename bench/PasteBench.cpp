// Times reading clipboard text as a table: a paste must answer at once
// however long the text, so a megabyte is timed beside a full table.
#include "TableClipboard.h"
#include "TruthTable.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::size_t Megabyte = 1 << 20;

void Parse(benchmark::State &state, const std::string &text) {
    for (auto _ : state) {
        const core::TPastedTable parsed = core::ParseTableText(text);
        benchmark::DoNotOptimize(parsed.NumVars);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

std::string FullTable() {
    for (int row = 0; row < core::TableSize; ++row)
        core::Table[row] = static_cast<std::uint8_t>(row % 3);
    return core::TableText(8);
}

std::string Repeated(const std::string &piece, std::size_t size) {
    std::string text;
    while (text.size() < size)
        text += piece;
    return text;
}

}  // namespace

int main(int argc, char **argv) {
    const std::string table = FullTable();
    const std::string column = core::ColumnText(8);
    const std::string longRun(Megabyte, '1');
    const std::string longLines = Repeated("0\r\n", Megabyte);
    const std::string longRows = Repeated("0000000 1\n", Megabyte);
    const std::string blankThenColumn = std::string(Megabyte, ' ') + column;
    benchmark::RegisterBenchmark("Paste/column of 256", Parse, column);
    benchmark::RegisterBenchmark("Paste/table of 8 variables", Parse, table);
    benchmark::RegisterBenchmark("Paste/megabyte on one line", Parse, longRun);
    benchmark::RegisterBenchmark("Paste/megabyte of lines", Parse, longLines);
    benchmark::RegisterBenchmark("Paste/megabyte of rows", Parse, longRows);
    benchmark::RegisterBenchmark("Paste/megabyte of spaces, then a column", Parse, blankThenColumn);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
