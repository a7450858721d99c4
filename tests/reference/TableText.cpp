/*
 * Turns tables written as text into core's cell values and back. LoadTable and ReadFormTables
 * share CellOf for reading, the first filling the global core::Table and the second filling a
 * column of its own for each line kept. TableCells hands core::Table to CellsText, so both outputs
 * have one notation. A later LoadTable replaces what an earlier one left in the rows it covers.
 */
#include "TableText.h"

#include "TruthTable.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace reference {

namespace {

std::uint8_t CellOf(char c) { return c == '0' ? core::cvFalse : c == '1' ? core::cvTrue : core::cvDontCare; }

}  // namespace

int LoadTable(const std::string &cells) {
    int n = 0;
    // Eight cells stop at n = 3; six stop there too and are refused below, as 8 is not 6. Empty
    // text or one cell leaves n at 0.
    while (n < core::MaxVars && (std::size_t{1} << n) < cells.size())
        ++n;
    if (n == 0 || (std::size_t{1} << n) != cells.size())
        throw std::invalid_argument("a table has 2^N cells with N from 1 to 8: " + cells);
    for (std::size_t row = 0; row < cells.size(); ++row)
        core::Table[row] = CellOf(cells[row]);
    return n;
}

std::string TableCells(int N) { return CellsText(core::Table, N); }

std::string CellsText(const std::uint8_t *cells, int N) {
    std::string text;
    for (int row = 0; row < core::RowCount(N); ++row)
        text += cells[row] == core::cvFalse ? '0' : cells[row] == core::cvTrue ? '1' : '?';
    return text;
}

std::vector<TFormTable> ReadFormTables(const std::string &Path, bool &Opened) {
    std::ifstream file(Path);
    Opened = file.good();
    std::vector<TFormTable> tables;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        TFormTable table;
        table.Line = line;
        std::istringstream fields(line);
        std::string text;
        // Reading stops at white space, so anything after the second field is kept in Line alone.
        fields >> table.Form >> text;
        for (const char c : text)
            table.Cells.push_back(CellOf(c));
        tables.push_back(std::move(table));
    }
    return tables;
}

}  // namespace reference
