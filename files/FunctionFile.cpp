#include "FunctionFile.h"

#include "CsvTable.h"
#include "Minimizer.h"
#include "TruthTable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>

namespace files {

namespace {

bool EndsWith(std::string_view name, std::string_view ending) {
    return name.size() >= ending.size() &&
           std::equal(ending.begin(), ending.end(), name.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// The table as one output named "out", as the window's "Copy table" names it.
core::TMultiFunction OneOutput(int N, const core::TCells &Cells) {
    core::TMultiFunction function = core::NamedFunction(N);
    function.OutputNames = {"out"};
    function.Outputs = {Cells};
    std::fill(function.Outputs[0].begin() + core::RowCount(N), function.Outputs[0].end(), core::cvFalse);
    return function;
}

}  // namespace

TFileFormat FormatOfName(std::string_view Name) {
    if (EndsWith(Name, ".csv"))
        return TFileFormat::ffCsv;
    if (EndsWith(Name, ".pla"))
        return TFileFormat::ffPla;
    return TFileFormat::ffText;
}

bool ReadFunctionText(std::string_view Text, TFileFormat Format, core::TMultiFunction &Function,
                      TFileTextError &Error) {
    Error = {};
    switch (Format) {
    case TFileFormat::ffCsv:
        return core::ReadCsv(Text, Function, Error.Table);
    case TFileFormat::ffPla: {
        core::TPla pla;
        if (!core::ReadPla(Text, pla, Error.Table))
            return false;
        Function = std::move(pla.Function);
        return true;
    }
    case TFileFormat::ffText:
        break;
    }
    core::TReadFunction read;
    Error.FromReader = true;
    if (!core::ReadFunction(Text, {}, read, Error.Reader))
        return false;
    Function = OneOutput(read.NumVars, read.Cells);
    return true;
}

std::string FunctionFileText(TFileFormat Format, int N, const core::TCells &Cells) {
    switch (Format) {
    case TFileFormat::ffCsv:
        return core::WriteCsv(OneOutput(N, Cells));
    case TFileFormat::ffPla: {
        // One row per 1 cell: the file holds the table exactly, with no
        // search for a smaller cover.
        core::TCover cover;
        for (int row = 0; row < core::RowCount(N); ++row)
            if (Cells[static_cast<std::size_t>(row)] == core::cvTrue)
                cover.push_back({(1u << N) - 1, static_cast<std::uint32_t>(row)});
        return core::WritePla(OneOutput(N, Cells), {cover}, core::TPlaType::ptFd);
    }
    case TFileFormat::ffText:
        break;
    }
    std::string text = "# boolean function, N = " + std::to_string(N) + "\n";
    for (int row = 0; row < core::RowCount(N); ++row)
        text += core::CellMark(Cells[static_cast<std::size_t>(row)]);
    return text + "\n";
}

}  // namespace files
