// libFuzzer target for the PLA reader: any bytes are a file a user could
// give. A file read gives 1 to 8 inputs, one name per input and output,
// cells of 0, 1 or 2, and written out with its greedy covers it reads back
// the same; a refused one says why, at a line and a column inside the text.
#include "MultiFunction.h"
#include "Notation.h"
#include "PlaFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    TPla pla;
    TTextError error;
    if (!ReadPla(text, pla, error)) {
        const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        if (error.Message.empty() || error.Line > lines || error.Column > text.size() + 1)
            std::abort();
        return 0;
    }
    const TMultiFunction &f = pla.Function;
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
    if (f.Outputs.size() > 16)
        return 0;  // the round trip below costs a minimization an output
    std::vector<TCover> covers;
    for (const TCells &cells : f.Outputs)
        covers.push_back(GreedyResult(cells, f.NumInputs, TResultForm::rfSumOfProducts).Terms);
    TPla back;
    if (!ReadPla(WritePla(f, covers, TPlaType::ptFd), back, error) || back.Function.Outputs != f.Outputs ||
        back.Function.InputNames != f.InputNames || back.Function.OutputNames != f.OutputNames)
        std::abort();
    return 0;
}
