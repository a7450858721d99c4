// libFuzzer target for the function reader, the one reader of outside text
// (the clipboard, the command line's arguments and lines). The first byte
// picks the options: the N asked for (0 to 8, or 9, which is refused) and
// whether a column-like text is read as an expression; the rest is the text.
// A refusal names a fault whose place lies inside the text (its end at the
// furthest), with its line and column counted right, and a message that
// shows no raw control byte. A function read has cells of 0, 1 or 2 for its
// N rows and 0 beyond; its greedy sum of products, written and read back,
// is the same function; a column or rows copied out read back the same.
#include "FunctionReader.h"
#include "Minimizer.h"
#include "Notation.h"
#include "TableClipboard.h"
#include "TruthTable.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace core;

namespace {

[[noreturn]] void Fail(const char *what, std::string_view text) {
    std::fprintf(stderr, "%s: %s\n", what, ShownText(text.substr(0, 200)).c_str());
    std::abort();
}

// The line and column of a byte offset, counted the simple way.
void PlaceOf(std::string_view text, std::size_t offset, int &line, int &column) {
    line = 1;
    column = 1;
    std::size_t i = 0;
    while (i < offset) {
        if (text[i] == '\n' || text[i] == '\r') {
            i += text[i] == '\r' && i + 1 < offset && text[i + 1] == '\n' ? 2 : 1;
            ++line;
            column = 1;
            continue;
        }
        // One character: a byte below 0x80 or a lead byte with its continuations.
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (lead >= 0xC2 && lead <= 0xF4) {
            const std::size_t want = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            std::size_t got = 1;
            while (got < want && i + got < text.size() && (static_cast<unsigned char>(text[i + got]) & 0xC0) == 0x80)
                ++got;
            length = got == want ? want : 1;
        }
        // The reader also refuses overlong and surrogate sequences; those
        // count byte by byte there, so recount them the same way.
        if (length > 1) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
                (lead == 0xF4 && second > 0x8F))
                length = 1;
        }
        i += length;
        ++column;
    }
}

void CheckRefusal(std::string_view text, const TReadError &error) {
    if (error.Fault == TReadFault::rfNone)
        Fail("a refusal with no fault", text);
    if (error.Offset > text.size() || error.Length > text.size() - error.Offset)
        Fail("an error place outside the text", text);
    int line = 0, column = 0;
    PlaceOf(text, error.Offset, line, column);
    if (line != error.Line || column != error.Column)
        Fail("an error's line and column do not match its place", text);
    const std::string message = ReadErrorText(error, text);
    if (message.empty())
        Fail("an empty message", text);
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            Fail("a raw control byte in a message", text);
    }
}

void CheckFunction(std::string_view text, const TReadOptions &options, const TReadFunction &function) {
    const int n = function.NumVars;
    if (n < MinVars || n > MaxVars || (options.NumVars != 0 && n != options.NumVars))
        Fail("a function with the wrong N", text);
    for (int row = 0; row < TableSize; ++row) {
        const std::uint8_t cell = function.Cells[static_cast<std::size_t>(row)];
        if (cell > cvDontCare || (row >= RowCount(n) && cell != cvFalse))
            Fail("a cell out of its range", text);
    }
    if (function.Kind == TReadKind::rkExpression && function.Expression.empty())
        Fail("an expression with no node", text);

    std::copy_n(function.Cells.begin(), RowCount(n), Table);
    SimplifySumOfProducts(n);
    const bool hasOne = std::find(function.Cells.begin(), function.Cells.begin() + RowCount(n), cvTrue) !=
                        function.Cells.begin() + RowCount(n);
    const std::string written = WriteExpression(Terms, TermCount, n, TResultForm::rfSumOfProducts, hasOne, TNotation::nPlain);
    TReadFunction again;
    TReadError error;
    if (!ReadFunction(written, {n, true}, again, error))
        Fail("a written result does not read back", text);
    for (int row = 0; row < RowCount(n); ++row) {
        const std::uint8_t cell = function.Cells[static_cast<std::size_t>(row)];
        if (cell != cvDontCare && again.Cells[static_cast<std::size_t>(row)] != cell)
            Fail("a written result reads back as another function", text);
    }
    if (function.Kind == TReadKind::rkColumn || function.Kind == TReadKind::rkRows) {
        for (const std::string &copy : {ColumnText(n), TableText(n)}) {
            if (!ReadFunction(copy, {}, again, error) || again.NumVars != n || again.Cells != function.Cells)
                Fail("a copied table does not read back the same", text);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const TReadOptions options{data[0] % 10, (data[0] & 0x80) != 0};
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    TReadFunction function;
    TReadError error;
    if (ReadFunction(text, options, function, error)) {
        if (options.NumVars > MaxVars)
            Fail("an N out of range was taken", text);
        CheckFunction(text, options, function);
    } else {
        CheckRefusal(text, error);
    }
    return 0;
}
