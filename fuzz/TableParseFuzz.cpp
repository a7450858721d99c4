// libFuzzer target for the command line's table reader: the first byte picks
// the number of variables given with --vars (0 to 8, or one out of range),
// the rest is a TABLE argument or a line of standard input. A table read
// has the variables asked for and cells of 0, 1 or 2; a refusal names a fault,
// says why, and points inside the text.
#include "TableParse.h"
#include "TruthTable.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const int numVars = data[0] % 10;  // 9 stands for a number the caller would refuse
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    TParsedTable table;
    TParseError error;
    if (!ParseTable(text, numVars, table, error)) {
        if (error.Fault == TParseFault::pfNone || error.Message.empty() || error.Column > text.size() + 1)
            std::abort();
        return 0;
    }
    if (table.NumVars < MinVars || table.NumVars > MaxVars || (numVars != 0 && table.NumVars != numVars))
        std::abort();
    for (int row = 0; row < RowCount(table.NumVars); ++row) {
        if (table.Cells[row] > cvDontCare)
            std::abort();
    }
    return 0;
}
