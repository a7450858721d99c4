#include "PlaFile.h"
#include "RandomTable.h"
#include "TableText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace core;
using namespace std::literals;

namespace {

// Each output's cells as "01?1", joined by " ".
std::string Outputs(const TMultiFunction &f) {
    std::string text;
    for (const TCells &cells : f.Outputs)
        text.append(text.empty() ? "" : " ").append(reference::CellsText(cells.data(), f.NumInputs));
    return text;
}

std::string Joined(const std::vector<std::string> &names) {
    std::string text;
    for (const std::string &name : names)
        text.append(text.empty() ? "" : " ").append(name);
    return text;
}

TMultiFunction Read(const std::string &text) {
    TPla pla;
    TTextError error;
    EXPECT_TRUE(ReadPla(text, pla, error)) << error.Where() << ": " << error.Message << "\n" << text;
    return pla.Function;
}

}  // namespace

// The same rows mean what each type says; rows no row reaches are 0 under
// f and fd, don't-cares under fr and fdr.
TEST(PlaFile, EachTypeGivesItsMeaningToTheRows) {
    const std::string rows = "1- 1~\n10 -1\n01 0-\n";
    struct Case {
        const char *type;
        const char *outputs;  // rows 00, 01, 10, 11 of each output
    };
    const Case cases[] = {
        {"", "00?1 0?10"},  // fd, the default
        {".type f\n", "0011 0010"},
        {".type fd\n", "00?1 0?10"},
        {".type fr\n", "?011 ??1?"},
        {".type fdr\n", "?0?1 ??1?"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        const std::string text = std::string(".i 2\n.o 2\n") + c.type + rows;
        EXPECT_EQ(Outputs(Read(text)), c.outputs);
    }
}

TEST(PlaFile, ReadsWhatTheFilesInUseHold) {
    struct Case {
        const char *text;
        const char *outputs;
        const char *inputs, *names;
    };
    const Case cases[] = {
        // Names, .p, comments on their own lines and after a row, .e.
        {"# seven rows\n.i 3\n.o 1\n.ilb x y z\n.ob out\n.p 2\n11- 1 # xy\n--1 1\n.e\n", "01010111", "x y z", "out"},
        // CRLF, blanks and tabs anywhere in a row, no .p, no .e.
        {".i 3\r\n.o 2\r\n1 1 -  1\t0\r\n - - 1 1 1\r\n", "01010111 01010101", "a b c", "y0 y1"},
        // Nothing after .e is read, not even a bad line.
        {".i 1\n.o 1\n1 1\n.e\nthis is not read\n", "01", "a", "y"},
        {".i 1\n.o 1\n0 1\n.end\n1 1\n", "10", "a", "y"},
        // The output's default name is not an input's.
        {".i 2\n.o 1\n.ilb x y\n11 1\n", "0001", "x y", "y_"},
        // Nor are the inputs' default names an output's.
        {".i 2\n.o 3\n.ob b a a_\n11 111\n", "0001 0001 0001", "a__ b_", "b a a_"},
        // No row: every output 0.
        {".i 2\n.o 1\n.p 0\n.e\n", "0000", "a b", "y"},
        // Keywords in another order; a blank line.
        {".o 1\n\n.i 2\n.type fr\n.ob g\n-1 1\n00 0\n", "01?1", "a b", "g"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        TPla pla;
        TTextError error;
        ASSERT_TRUE(ReadPla(c.text, pla, error)) << error.Where() << ": " << error.Message;
        EXPECT_EQ(Outputs(pla.Function), c.outputs);
        EXPECT_EQ(Joined(pla.Function.InputNames), c.inputs);
        EXPECT_EQ(Joined(pla.Function.OutputNames), c.names);
    }
}

TEST(PlaFile, EightInputsAndManyOutputs) {
    std::string text = ".i 8\n.o 100\n";
    for (int o = 0; o < 100; ++o)  // output o is 1 on row o alone
        text += BinaryText(static_cast<std::uint32_t>(o), 8) + " " +
                std::string(static_cast<std::size_t>(o), '0') + "1" + std::string(static_cast<std::size_t>(99 - o), '0') +
                "\n";
    const TMultiFunction f = Read(text);
    ASSERT_EQ(f.Outputs.size(), 100u);
    for (int o = 0; o < 100; ++o) {
        for (int r = 0; r < 256; ++r)
            ASSERT_EQ(f.Outputs[o][r], r == o ? cvTrue : cvFalse) << o << " " << r;
    }
    EXPECT_EQ(f.OutputNames[42], "y42");
}

// Every fault names its line and column, and says what is wrong.
TEST(PlaFile, RefusesABadFileWithItsPlace) {
    struct Case {
        std::string_view text;  // may hold a NUL
        std::size_t line, column;
        const char *says;
    };
    const Case cases[] = {
        {".i 9\n.o 1\n"sv, 1, 4, "9 inputs: this program reads functions of 1 to 8 inputs"},
        {".i 12\n.o 3\n", 1, 4, "12 inputs"},
        {".i 0\n.o 1\n", 1, 4, "0 inputs"},
        {".i 99999999999999999999\n", 1, 4, "not a whole number"},
        {".i 2\n.o 0\n", 2, 4, "0 outputs"},
        {".i 2\n.o 70000\n", 2, 4, "70000 outputs: this program reads 1 to 65536"},
        {".i 2 3\n", 1, 6, ".i takes one value"},
        {".i\n", 1, 3, ".i takes one value"},
        {".i 2\n.i 2\n", 2, 1, "a second .i line"},
        {"11 1\n", 1, 1, "a row before the .i line"},
        {".i 2\n11 1\n", 2, 1, "a row before the .o line"},
        {".i 2\n.o 1\n1x 1\n", 3, 2, "'x' is not an input value (0, 1 or -)"},
        {".i 2\n.o 1\n11 2\n", 3, 4, "'2' is not an output value (0, 1, - or ~)"},
        {".i 2\n.o 2\n11 1\n", 3, 5, "the row has 3 values; .i and .o need 4"},
        {".i 2\n.o 1\n11 10\n", 3, 5, "the row has more than the 2 inputs and 1 outputs"},
        {".i 2\n.o 1\n.ilb a\n", 3, 7, "1 names for 2 inputs"},
        {".i 2\n.o 1\n.ilb a b c\n", 3, 10, "3 names for 2 inputs"},
        {".ilb a\n", 1, 1, ".ilb before .i"},
        {".i 2\n.o 1\n.ilb a 2b\n", 3, 8, "'2b': a name starts with a letter or '_'"},
        {".i 2\n.o 1\n.ilb a a\n", 3, 8, "'a' is named twice"},
        {".i 2\n.o 1\n.ilb a b\n.ob b\n", 4, 5, "'b' names both an input and an output"},
        {".i 2\n.o 1\n.ob f-g\n", 3, 5, "'f-g': a name holds only"},
        {".i 2\n.o 1\n.p 3\n11 1\n", 3, 4, ".p gives 3 rows, the file has 1"},
        {".i 2\n.o 1\n.type frd\n", 3, 7, "unknown .type 'frd' (f, fd, fr or fdr)"},
        {".i 2\n.o 1\n11 1\n.type fr\n", 4, 1, ".type after the first row"},
        {".i 2\n.o 1\n.mv 3 2 4\n", 3, 1, "'.mv' is not read by this program"},
        {".i 2\n.o 1\n.phase 1\n", 3, 1, "'.phase' is not read"},
        // A 1 and a 0 on one cell: the second row and the output's place.
        {".i 2\n.o 2\n.type fr\n1- 11\n-1 10\n", 5, 5, "output 'y1' is 0 for the inputs 11, which line 4 makes 1"},
        {".i 2\n.o 1\n.type fdr\n.ob q\n00 0\n0- 1\n", 6, 4, "output 'q' is 1 for the inputs 00, which line 5 makes 0"},
        {".i 2\n.o 1\n11\xc3\xa9 1\n", 3, 3, "byte \\xc3 is not part of a PLA"},
        {".i 2\n.o 1\n11 1\x00\n"sv, 3, 5, "byte \\x00"},
        {"", 0, 0, "no .i line: not a PLA"},
        {"# nothing\n.i 3\n", 0, 0, "no .o line"},
    };
    for (const Case &c : cases) {
        const std::string text(c.text);
        SCOPED_TRACE(text);
        TPla pla;
        TTextError error;
        ASSERT_FALSE(ReadPla(text, pla, error));
        EXPECT_EQ(error.Line, c.line);
        EXPECT_EQ(error.Column, c.column);
        EXPECT_NE(error.Message.find(c.says), std::string::npos) << error.Message;
    }
}

// Written and read back, a function is itself (.type fd), or itself with
// some don't-cares decided (.type fr), whatever covers are written.
TEST(PlaFile, WritesWhatItReadsBack) {
    std::mt19937 random(24);
    for (int round = 0; round < 400; ++round) {
        TMultiFunction f;
        f.NumInputs = 1 + round % 8;
        const int outputs = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < f.NumInputs; ++i)
            f.InputNames.push_back(std::string("x").append(std::to_string(i)));
        for (int o = 0; o < outputs; ++o) {
            TCells cells{};
            reference::FillRandomCells(random, cells.data(), RowCount(f.NumInputs), static_cast<unsigned>(random() % 101),
                                       static_cast<unsigned>(random() % 40));
            f.Outputs.push_back(cells);
            f.OutputNames.push_back(std::string("y").append(std::to_string(o)));
        }
        std::vector<TCover> covers;
        for (const TCells &cells : f.Outputs) {
            const bool minimal = round % 2 == 1 && f.NumInputs <= 6;
            covers.push_back(minimal ? MinimalResult(cells, f.NumInputs, TResultForm::rfSumOfProducts).Terms
                                     : GreedyResult(cells, f.NumInputs, TResultForm::rfSumOfProducts).Terms);
        }
        for (const TPlaType type : {TPlaType::ptFd, TPlaType::ptFr}) {
            const std::string text = WritePla(f, covers, type);
            SCOPED_TRACE(text);
            TPla back;
            TTextError error;
            ASSERT_TRUE(ReadPla(text, back, error)) << error.Where() << ": " << error.Message;
            EXPECT_EQ(back.Type, type);
            EXPECT_EQ(back.Function.InputNames, f.InputNames);
            EXPECT_EQ(back.Function.OutputNames, f.OutputNames);
            ASSERT_EQ(back.Function.Outputs.size(), f.Outputs.size());
            for (std::size_t o = 0; o < f.Outputs.size(); ++o) {
                for (int r = 0; r < RowCount(f.NumInputs); ++r) {
                    const std::uint8_t was = f.Outputs[o][r], is = back.Function.Outputs[o][r];
                    if (type == TPlaType::ptFd || was != cvDontCare) {
                        ASSERT_EQ(is, was) << "output " << o << " row " << r;
                    }
                }
            }
        }
    }
}

// The 1 rows are the covers given, a product shared by outputs written once.
TEST(PlaFile, WritesTheCoversRows) {
    TMultiFunction f = NamedFunction(3);
    TCells sum{}, carry{};
    for (int r = 0; r < 8; ++r) {
        sum[r] = (r ^ r >> 1 ^ r >> 2) & 1;
        carry[r] = (r & 3) == 3 || (r & 5) == 5 || (r & 6) == 6;
    }
    f.Outputs = {sum, carry};
    f.OutputNames = {"s", "co"};
    const std::vector<TCover> covers = {{{7, 7}, {7, 4}, {7, 2}, {7, 1}}, {{3, 3}, {6, 6}, {7, 7}, {5, 5}}};
    EXPECT_EQ(WritePla(f, covers, TPlaType::ptFd),
              ".i 3\n.o 2\n.ilb a b c\n.ob s co\n.type fd\n.p 7\n111 11\n100 10\n010 10\n001 10\n-11 01\n11- 01\n"
              "1-1 01\n.e\n");
    // A constant 1 is the product of no literal; a constant 0 has no row.
    TMultiFunction g = NamedFunction(2);
    g.Outputs = {TCells{1, 1, 1, 1}, TCells{}};
    g.OutputNames = {"one", "zero"};
    EXPECT_EQ(WritePla(g, {{}, {}}, TPlaType::ptFr),
              ".i 2\n.o 2\n.ilb a b\n.ob one zero\n.type fr\n.p 1\n-- 10\n.e\n");
    // Don't-cares alone are written as such; with no product at all, one
    // row that means nothing keeps the size.
    g.Outputs = {TCells{}, TCells{2, 2, 0, 0}};
    EXPECT_EQ(WritePla(g, {{}, {}}, TPlaType::ptFd), ".i 2\n.o 2\n.ilb a b\n.ob one zero\n.type fd\n.p 1\n0- 0-\n.e\n");
    g.Outputs = {TCells{}, TCells{}};
    EXPECT_EQ(WritePla(g, {{}, {}}, TPlaType::ptFd), ".i 2\n.o 2\n.ilb a b\n.ob one zero\n.type fd\n.p 1\n-- 00\n.e\n");
}
