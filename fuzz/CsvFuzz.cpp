// libFuzzer target for the CSV reader: any bytes are a file a user could
// give. A table read gives 1 to 8 inputs, names, cells of 0, 1 or 2, and
// written out it reads back the same; a refused one says why, at a line
// and a column inside the text.
#include "CsvTable.h"
#include "MultiFunction.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    TMultiFunction f;
    TTextError error;
    if (!ReadCsv(text, f, error)) {
        const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        if (error.Message.empty() || error.Line > lines || error.Column > text.size() + 1)
            std::abort();
        return 0;
    }
    if (f.NumInputs < MinVars || f.NumInputs > MaxVars || f.Outputs.empty() ||
        f.InputNames.size() != static_cast<std::size_t>(f.NumInputs) || f.OutputNames.size() != f.Outputs.size() ||
        !NamesFault(f).empty())
        std::abort();
    for (const TCells &cells : f.Outputs) {
        for (int row = 0; row < TableSize; ++row) {
            if (cells[row] > cvDontCare || (row >= RowCount(f.NumInputs) && cells[row] != cvFalse))
                std::abort();
        }
    }
    TMultiFunction back;
    if (!ReadCsv(WriteCsv(f), back, error) || back.Outputs != f.Outputs || back.InputNames != f.InputNames ||
        back.OutputNames != f.OutputNames)
        std::abort();
    return 0;
}
