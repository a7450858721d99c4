#pragma once

#include "FunctionReader.h"
#include "MultiFunction.h"
#include "PlaFile.h"

#include <cstddef>
#include <string>
#include <string_view>

// The window's files: one function of 1 to 8 inputs in one of three forms,
// chosen by the name's ending:
// - .txt: a comment line "# boolean function, N = 3", then the output
//   column, "01010111"; read by the function reader, so any form it takes;
// - .csv: the table with a header line, comma-separated (CsvTable.h);
// - .pla: a PLA (PlaFile.h); a file may hold several outputs.
// A name with any other ending is read by its content, as .txt, and saved
// as .txt.
namespace files {

enum class TFileFormat { ffText, ffCsv, ffPla };

TFileFormat FormatOfName(std::string_view Name);  // by the ending, in either case

// The largest file opened: far above any table of 8 inputs in these forms.
constexpr std::size_t MaxFileBytes = std::size_t{1} << 20;

// What was wrong with a file's text.
struct TFileTextError {
    bool FromReader = false;  // .txt: Reader is set; else Table (a CSV or PLA line)
    core::TReadError Reader;
    core::TTextError Table;
};

// The function a file's text holds, read as Format says; a text read as
// .txt has one output named "out". False with Error set and Function
// unspecified.
bool ReadFunctionText(std::string_view Text, TFileFormat Format, core::TMultiFunction &Function,
                      TFileTextError &Error);

// The text a file of one output of N inputs holds in Format.
std::string FunctionFileText(TFileFormat Format, int N, const core::TCells &Cells);

}  // namespace files
