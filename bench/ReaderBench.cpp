// Times the function reader: a paste or a typed line must answer at once
// however long the text. Tables: a full one, and a megabyte in several
// shapes. Expressions of 10,000 characters (reading one must take at most
// 1 ms): random sums of products of 8 variables as the plain, Unicode and
// C writers give them, one nested as deep as the reader allows, over and
// over, and one of hand-written names the reader renames.
#include "FunctionReader.h"
#include "Minimizer.h"
#include "Notation.h"
#include "TableClipboard.h"
#include "TruthTable.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

const std::size_t Megabyte = 1 << 20;
const std::size_t ExpressionLength = 10000;

void Read(benchmark::State &state, const std::string &text) {
    core::TReadFunction function;
    core::TReadError error;
    for (auto _ : state) {
        const bool ok = core::ReadFunction(text, {}, function, error);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(function.Cells.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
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

// Random product terms of 8 variables joined by OR, as a writer spells
// them, until the text is ExpressionLength characters or just under.
std::string RandomSum(core::TNotation notation, unsigned seed) {
    std::mt19937 random(seed);
    std::string text;
    for (;;) {
        core::TTerm term{static_cast<std::uint32_t>(random() % 255 + 1), 0};
        term.Value = static_cast<std::uint32_t>(random()) & term.Mask;
        const std::string piece = core::WriteExpression(&term, 1, 8, core::TResultForm::rfSumOfProducts, true, notation);
        const std::string joiner = notation == core::TNotation::nUnicode ? " \u2228 " : notation == core::TNotation::nC ? " | " : " + ";
        if (text.size() + joiner.size() + piece.size() > ExpressionLength)
            return text;
        text += (text.empty() ? "" : joiner) + piece;
    }
}

std::string Nested() {
    const std::string inner = "a'b + c";
    std::string unit = std::string(core::MaxNesting, '(') + inner + std::string(core::MaxNesting, ')');
    std::string text = unit;
    while (text.size() + 3 + unit.size() <= ExpressionLength)
        text += " ^ " + unit;
    return text;
}

std::string Named() {
    const char *const names[] = {"x1", "x2", "x3", "x4", "x5", "x6", "x7", "x8"};
    std::mt19937 random(5);
    std::string text;
    while (text.size() < ExpressionLength - 40) {
        text += text.empty() ? "" : " or ";
        text += std::string("not ") + names[random() % 8] + " and " + names[random() % 8] + " and " + names[random() % 8];
    }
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
    benchmark::RegisterBenchmark("Read/column of 256", Read, column);
    benchmark::RegisterBenchmark("Read/table of 8 variables", Read, table);
    benchmark::RegisterBenchmark("Read/megabyte on one line", Read, longRun);
    benchmark::RegisterBenchmark("Read/megabyte of lines", Read, longLines);
    benchmark::RegisterBenchmark("Read/megabyte of rows", Read, longRows);
    benchmark::RegisterBenchmark("Read/megabyte of spaces, then a column", Read, blankThenColumn);
    benchmark::RegisterBenchmark("Read/expression 10k, plain", Read, RandomSum(core::TNotation::nPlain, 1));
    benchmark::RegisterBenchmark("Read/expression 10k, unicode", Read, RandomSum(core::TNotation::nUnicode, 2));
    benchmark::RegisterBenchmark("Read/expression 10k, c", Read, RandomSum(core::TNotation::nC, 3));
    benchmark::RegisterBenchmark("Read/expression 10k, nested 100 deep", Read, Nested());
    benchmark::RegisterBenchmark("Read/expression 10k, renamed names", Read, Named());
    benchmark::RegisterBenchmark("Read/expression of a megabyte", Read, Repeated("a/b + /cd ", Megabyte - 16));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
