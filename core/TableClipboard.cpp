/*
 * Turns the first 2^N cells of the global Table into text, as bare marks or as rows of input
 * digits with their mark, in row order.
 */
#include "TableClipboard.h"

namespace core {

std::string ColumnText(int N) {
    std::string text;
    for (int row = 0; row < RowCount(N); ++row)
        text += CellMark(Table[row]);
    return text;
}

std::string TableText(int N) {
    // The clamped N sets the header, digits and row count alike.
    N = ClampNumVars(N);
    std::string text;
    for (int v = 0; v < N; ++v)
        text += std::string(1, static_cast<char>('a' + v)) + '\t';
    text += "out\n";
    for (int row = 0; row < RowCount(N); ++row) {
        for (char digit : BinaryText(static_cast<std::uint32_t>(row), N))
            text += std::string(1, digit) + '\t';
        text += std::string(1, CellMark(Table[row])) + '\n';
    }
    return text;
}

}  // namespace core
