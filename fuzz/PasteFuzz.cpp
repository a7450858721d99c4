// libFuzzer target for the clipboard reader: any bytes are a text a user
// could paste. A text read as a table gives 1 to 8 variables and cells of
// 0, 1 or 2 that copy and read back the same; any other gives a message.
#include "TableClipboard.h"
#include "TruthTable.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const TPastedTable parsed = ParseTableText(text);
    if (!parsed.Ok) {
        if (parsed.Error.empty())
            std::abort();  // a refusal must say why
        return 0;
    }
    if (parsed.NumVars < MinVars || parsed.NumVars > MaxVars || !parsed.Error.empty())
        std::abort();
    for (int row = 0; row < RowCount(parsed.NumVars); ++row) {
        if (parsed.Cells[row] > cvDontCare)
            std::abort();
        Table[row] = parsed.Cells[row];
    }
    for (const std::string &copy : {ColumnText(parsed.NumVars), TableText(parsed.NumVars)}) {
        const TPastedTable again = ParseTableText(copy);
        if (!again.Ok || again.NumVars != parsed.NumVars || again.Cells != parsed.Cells)
            std::abort();
    }
    return 0;
}
