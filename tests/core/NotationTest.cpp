/*
 * Checks the text that WriteExpression makes from a list of terms in several notations, and the
 * rules for the names that go into it. The table tests fill the global Table, simplify it into
 * Terms and TermCount, and compare the written text with an expected one. That order matters,
 * because the terms belong to the table last simplified and HasOne reads the table as it stands.
 * Another test passes its own terms, to show that the writer needs nothing from the table.
 */
#include "ExpressionWriter.h"
#include "Minimizer.h"
#include "Notation.h"
#include "TableText.h"
#include "TruthTable.h"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <vector>

using namespace core;

namespace {

constexpr TResultForm Sop = TResultForm::rfSumOfProducts;
constexpr TResultForm Pos = TResultForm::rfProductOfSums;

// The greedy result of the loaded table in the given form, as the window's
// buttons leave it in Terms.
void SimplifyAs(TResultForm form, int n) {
    // A product of sums comes from the zeros: 01010111 is inverted to 10101000, whose ones give
    // /a/c and /b/c, and with each literal flipped these read (a+c) (b+c).
    if (form == Pos)
        InvertTable();
    Simplify(n);
    if (form == Pos)
        InvertTable();
}

bool HasOne(int n) { return core::HasOne(Table, n); }

// Eight cells load as three variables. HasOne runs only after SimplifyAs has turned the table
// back, and matters when no terms are left and the text is a bare 1 or 0.
std::string Written(const char *cells, TResultForm form, TNotation notation) {
    const int n = reference::LoadTable(cells);
    SimplifyAs(form, n);
    return WriteExpression(Terms, TermCount, n, form, HasOne(n), notation);
}

}  // namespace

// The plain notation is the window's text, on the worked tables and on
// seeded random tables of every size, in both forms.
TEST(Notation, PlainEqualsTheWindowsWriters) {
    // The fixed seed gives the same tables on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        const int n = 1 + round % 8;
        // density runs from 0 to 10 and sets the share of ones. One draw in ten is a don't-care;
        // with density 4 the draws 1 to 4 are ones and 5 to 9 zeros. Density 0 gives no ones and 9
        // or 10 no zeros, so constant tables can come up too.
        const int density = static_cast<int>(random() % 11);
        for (int row = 0; row < RowCount(n); ++row) {
            const int draw = static_cast<int>(random() % 10);
            Table[row] = draw == 0 ? cvDontCare : draw <= density ? cvTrue : cvFalse;
        }
        for (const TResultForm form : {Sop, Pos}) {
            SCOPED_TRACE(reference::TableCells(n) + (form == Pos ? " as a product of sums" : ""));
            SimplifyAs(form, n);
            if (form == Sop)
                WriteSumOfProducts(n);
            else
                WriteProductOfSums(n);
            ASSERT_EQ(WriteExpression(Terms, TermCount, n, form, HasOne(n), TNotation::nPlain), ResultText);
        }
    }
}

TEST(Notation, EachNotationSpellsTheSameTerms) {
    struct Case {
        const char *cells;
        TResultForm form;
        TNotation notation;
        const char *text;
    };
    // Cells are listed from row 0, with a as the highest bit of the row number: the only one in
    // 0000000001000000 is row 9, 1001, hence a and d plain, b and c barred.
    const Case cases[] = {
        {"01010111", Sop, TNotation::nUnicode, "c \u2228 a\u2227b"},
        {"01010111", Pos, TNotation::nUnicode, "(a\u2228c) \u2227 (b\u2228c)"},
        {"0110", Sop, TNotation::nUnicode, "a\u2227\u00acb \u2228 \u00aca\u2227b"},
        {"0001", Pos, TNotation::nUnicode, "a \u2227 b"},
        {"01010111", Sop, TNotation::nLatex, "c + ab"},
        {"01010111", Pos, TNotation::nLatex, "(a + c)(b + c)"},
        // Two bars side by side get a thin space, or they read as one bar.
        {"11100111", Sop, TNotation::nLatex,
         "ab + \\overline{a}\\,\\overline{b} + ac + \\overline{a}\\,\\overline{c}"},
        {"0000000001000000", Pos, TNotation::nLatex, "a\\overline{b}\\,\\overline{c}d"},
        {"01010100", Pos, TNotation::nLatex, "c(\\overline{a} + \\overline{b})"},
        {"01010111", Sop, TNotation::nC, "c | (a & b)"},
        {"01010111", Pos, TNotation::nC, "(a | c) & (b | c)"},
        {"10", Sop, TNotation::nC, "~a"},
        {"0111", Pos, TNotation::nC, "a | b"},
        {"01010111", Sop, TNotation::nPython, "c or a and b"},
        {"01010111", Pos, TNotation::nPython, "(a or c) and (b or c)"},
        {"0110", Sop, TNotation::nPython, "a and not b or not a and b"},
        {"01010100", Pos, TNotation::nPython, "c and (not a or not b)"},
        // Constants: the empty list, decided by ConstantOne.
        {"11111111", Sop, TNotation::nPython, "True"},
        {"????????", Pos, TNotation::nPython, "False"},
        {"?1111111", Pos, TNotation::nC, "1"},
        {"00000000", Sop, TNotation::nLatex, "0"},
        {"???1", Sop, TNotation::nUnicode, "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.cells << " " << NotationName(c.notation)
                                        << (c.form == Pos ? " --pos" : ""));
        EXPECT_EQ(Written(c.cells, c.form, c.notation), c.text);
    }
}

// In a term the first number marks the variables that occur and the second their values, with a as
// the leftmost of the four bits: 1001 and 1000 mean a true, d false.
TEST(Notation, WritesAGivenListWithoutReadingTheTable) {
    // a/d over four variables, then b: letters keep their places.
    const std::vector<TTerm> terms = {{0b1001, 0b1000}, {0b0100, 0b0100}};
    std::fill(std::begin(Table), std::end(Table), cvFalse);  // must not matter
    EXPECT_EQ(WriteExpression(terms, 4, Sop, false, TNotation::nPlain), "a/d + b");
    // As a product of sums the same terms are complemented: a/d becomes /a+d, and b becomes /b.
    EXPECT_EQ(WriteExpression(terms, 4, Pos, false, TNotation::nPlain), "(/a+d) (/b)");
    EXPECT_EQ(WriteExpression(terms, 4, Pos, false, TNotation::nPython), "(not a or d) and not b");
    EXPECT_EQ(WriteExpression(nullptr, 0, 4, Sop, true, TNotation::nPlain), "1");
    // A negative count is taken as an empty list, and the flag alone then decides between 1 and 0.
    EXPECT_EQ(WriteExpression(terms.data(), -3, 4, Sop, false, TNotation::nPlain), "0");
}

TEST(Notation, NamesReadBack) {
    for (const TNotation n : {TNotation::nPlain, TNotation::nUnicode, TNotation::nLatex, TNotation::nC,
                              TNotation::nPython, TNotation::nVerilog, TNotation::nVhdl}) {
        TNotation read = TNotation::nPlain;
        ASSERT_TRUE(NotationFromName(NotationName(n), read)) << NotationName(n);
        EXPECT_EQ(read, n);
    }
    // Names match exactly, with case and spaces, and a failed lookup leaves the caller's value
    // alone. Starting from nLatex would show a reset to nPlain.
    TNotation unchanged = TNotation::nLatex;
    for (const char *wrong : {"", "C", "Plain", "py", "latex ", "cpp"})
        EXPECT_FALSE(NotationFromName(wrong, unchanged)) << wrong;
    EXPECT_EQ(unchanged, TNotation::nLatex);
}

// Names of one character are written side by side as letters are; a longer
// one makes every notation write its products with an operator.
TEST(Notation, WritesTheNamesGiven) {
    const std::vector<std::string> short3 = {"x", "y", "z"}, long3 = {"x1", "x2", "x_3"};
    struct Case {
        const char *cells;
        TResultForm form;
        TNotation notation;
        const std::vector<std::string> *names;
        const char *text;
    };
    // Long names need the operator because x1x2 would read as one name; LaTeX also escapes the
    // underscore. VHDL gives its and and or operators the same precedence, so mixing them takes
    // parentheses.
    const Case cases[] = {
        {"01010111", Sop, TNotation::nPlain, &short3, "z + xy"},
        {"01010111", Pos, TNotation::nPlain, &short3, "(x+z) (y+z)"},
        {"01010111", Sop, TNotation::nPlain, &long3, "x_3 + x1*x2"},
        {"01010111", Pos, TNotation::nPlain, &long3, "(x1+x_3) * (x2+x_3)"},
        {"11100111", Sop, TNotation::nPlain, &long3, "x1*x2 + /x1*/x2 + x1*x_3 + /x1*/x_3"},
        {"01010100", Pos, TNotation::nPlain, &long3, "(x_3) * (/x1+/x2)"},
        {"01010111", Sop, TNotation::nLatex, &short3, "z + xy"},
        {"01010111", Sop, TNotation::nLatex, &long3, "\\mathit{x\\_3} + \\mathit{x1} \\cdot \\mathit{x2}"},
        {"11100111", Sop, TNotation::nLatex, &long3,
         "\\mathit{x1} \\cdot \\mathit{x2} + \\overline{\\mathit{x1}} \\cdot \\overline{\\mathit{x2}} + "
         "\\mathit{x1} \\cdot \\mathit{x\\_3} + \\overline{\\mathit{x1}} \\cdot \\overline{\\mathit{x\\_3}}"},
        {"01010111", Pos, TNotation::nLatex, &long3,
         "(\\mathit{x1} + \\mathit{x\\_3}) \\cdot (\\mathit{x2} + \\mathit{x\\_3})"},
        {"01010111", Sop, TNotation::nUnicode, &long3, "x_3 \u2228 x1\u2227x2"},
        {"01010111", Sop, TNotation::nC, &long3, "x_3 | (x1 & x2)"},
        {"0110", Sop, TNotation::nPython, &long3, "x1 and not x2 or not x1 and x2"},
        {"01010111", Sop, TNotation::nVerilog, &long3, "x_3 | (x1 & x2)"},
        {"01010111", Pos, TNotation::nVhdl, &long3, "(x1 or x_3) and (x2 or x_3)"},
        {"01010111", Sop, TNotation::nVerilog, nullptr, "c | (a & b)"},
        {"0110", Sop, TNotation::nVhdl, nullptr, "(a and not b) or (not a and b)"},
        {"11111111", Sop, TNotation::nVerilog, nullptr, "1'b1"},
        {"00000000", Pos, TNotation::nVhdl, nullptr, "'0'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.cells << " " << NotationName(c.notation)
                                        << (c.form == Pos ? " --pos" : ""));
        const int n = reference::LoadTable(c.cells);
        SimplifyAs(c.form, n);
        // The lists hold three names, but 0110 has two variables, so only the first n are passed.
        // An empty span stands for no names and gives the letters a, b, c.
        const std::span<const std::string> names = c.names ? std::span<const std::string>(*c.names).first(n)
                                                           : std::span<const std::string>();
        EXPECT_EQ(WriteExpression(Terms, TermCount, n, c.form, HasOne(n), c.notation, names), c.text);
    }
}

// Hardware languages escape what they cannot take as a name; C and Python
// cannot write such names at all, and the caller is told.
TEST(Notation, SpellsNamesAsEachLanguageTakesThem) {
    struct Case {
        const char *name;
        const char *verilog, *vhdl;
        bool c, python;
    };
    // A Verilog escaped name runs from a backslash to white space, so the closing space belongs to
    // it; VHDL puts a backslash at both ends. Reserved words differ by language: not is taken in
    // Verilog, VHDL and Python, but free in C. VHDL also bars a leading, trailing or doubled
    // underscore from plain names.
    const Case cases[] = {
        {"a", "a", "a", true, true},
        {"sel_n", "sel_n", "sel_n", true, true},
        {"a[0]", "\\a[0] ", "\\a[0]\\", false, false},
        {"v.1", "\\v.1 ", "\\v.1\\", false, false},
        {"wire", "\\wire ", "wire", true, true},
        {"out", "out", "\\out\\", true, true},
        {"not", "\\not ", "\\not\\", true, false},
        {"int", "\\int ", "int", false, true},
        {"_x", "_x", "\\_x\\", true, true},
        {"a__b", "a__b", "\\a__b\\", true, true},
        {"b_", "b_", "\\b_\\", true, true},
        {"std_logic", "std_logic", "\\std_logic\\", true, true},
        {"True", "True", "True", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NameFault(c.name), "");
        EXPECT_EQ(SpelledName(c.name, TNotation::nVerilog), c.verilog);
        EXPECT_EQ(SpelledName(c.name, TNotation::nVhdl), c.vhdl);
        EXPECT_EQ(NameFitsNotation(c.name, TNotation::nC), c.c);
        EXPECT_EQ(NameFitsNotation(c.name, TNotation::nPython), c.python);
        EXPECT_TRUE(NameFitsNotation(c.name, TNotation::nPlain));
    }
    // VHDL does not tell case apart: names that differ only by it are escaped.
    const std::vector<std::string> names = {"A", "a"};
    // Both variables occur, the first true and the second false. Unescaped, VHDL would read the
    // result as one signal combined with its own negation.
    const std::vector<TTerm> terms = {{0b11, 0b10}};
    EXPECT_EQ(WriteExpression(terms, 2, Sop, false, TNotation::nVhdl, names), "\\A\\ and not \\a\\");
    EXPECT_EQ(WriteExpression(terms, 2, Sop, false, TNotation::nVerilog, names), "A & ~a");

    // Escaping does not help these: a name may not be empty, start with a digit, or hold spaces,
    // operators, parentheses or the accented letter that the two bytes spell in UTF-8.
    for (const char *bad : {"", "2b", "a b", "a-b", "a+b", "\xc3\xa9", "(x)"})
        EXPECT_NE(NameFault(bad), "") << bad;
    // 64 characters are still accepted, so 65 is the first length refused.
    EXPECT_NE(NameFault(std::string(65, 'x')), "");
    EXPECT_EQ(NameFault(std::string(64, 'x')), "");
}
