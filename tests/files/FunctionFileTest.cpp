// The window's three file forms: what each writes, and that each reads back.
#include "FunctionFile.h"

#include "TruthTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>

using files::TFileFormat;

namespace {

// Builds truth tables from strings of marks or at random, writes them as text in one of three
// formats, and parses text back to compare cells, names and error positions. The tables handed to
// the writer are separate from the global core::Table, which the round-trip test sets to a known
// pattern so that it can tell whether writing disturbs it. Parsing fills a TMultiFunction or a
// TFileTextError, and the tests look at the one that fits the outcome.
core::TCells CellsOf(const std::string &marks) {
    // Rows past the end of marks stay 0, and comparisons cover the whole array, so a parser must
    // leave its unused rows 0 too.
    core::TCells cells{};
    for (std::size_t row = 0; row < marks.size(); ++row)
        core::CellOfMark(marks[row], cells[row]);
    return cells;
}

}  // namespace

TEST(FunctionFile, TheFormIsTheNamesEnding) {
    // Case does not matter and just the last ending counts, so "f.csv.bak" is text. So is "csv",
    // which has no dot, and so is a name with an unknown ending.
    const std::pair<const char *, TFileFormat> cases[] = {
        {"f.txt", TFileFormat::ffText}, {"f.csv", TFileFormat::ffCsv},  {"F.CSV", TFileFormat::ffCsv},
        {"f.pla", TFileFormat::ffPla},  {"a b/ñ.Pla", TFileFormat::ffPla}, {"f", TFileFormat::ffText},
        {"f.tt", TFileFormat::ffText},  {"csv", TFileFormat::ffText},  {"f.csv.bak", TFileFormat::ffText},
    };
    for (const auto &[name, format] : cases)
        EXPECT_EQ(files::FormatOfName(name), format) << name;
}

TEST(FunctionFile, WritesEachForm) {
    const core::TCells cells = CellsOf("01?1");
    EXPECT_EQ(files::FunctionFileText(TFileFormat::ffText, 2, cells), "# boolean function, N = 2\n01?1\n");
    EXPECT_EQ(files::FunctionFileText(TFileFormat::ffCsv, 2, cells), "a,b,out\n0,0,0\n0,1,1\n1,0,?\n1,1,1\n");
    const std::string pla = files::FunctionFileText(TFileFormat::ffPla, 2, cells);
    EXPECT_NE(pla.find(".i 2\n"), std::string::npos) << pla;
    EXPECT_NE(pla.find(".o 1\n"), std::string::npos) << pla;
    EXPECT_NE(pla.find(".ob out\n"), std::string::npos) << pla;
}

// Random tables of every size, with don't-cares, in every form.
TEST(FunctionFile, EveryFormReadsBackAsWritten) {
    // The fixed seed gives the same tables on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (const TFileFormat format : {TFileFormat::ffText, TFileFormat::ffCsv, TFileFormat::ffPla}) {
        for (int n = core::MinVars; n <= core::MaxVars; ++n) {
            for (int round = 0; round < 20; ++round) {
                core::TCells cells{};
                for (int row = 0; row < core::RowCount(n); ++row)
                    cells[static_cast<std::size_t>(row)] = static_cast<std::uint8_t>(random() % 3);
                const core::TCells table = core::TCells{};
                std::copy(table.begin(), table.end(), std::begin(core::Table));
                core::Table[0] = core::cvDontCare;  // the window's own table, not the one written
                const std::string text = files::FunctionFileText(format, n, cells);
                ASSERT_EQ(core::Table[0], core::cvDontCare) << "the window's table changed";
                ASSERT_TRUE(std::all_of(std::begin(core::Table) + 1, std::end(core::Table), [](auto c) { return c == 0; }));
                core::TMultiFunction read;
                files::TFileTextError error;
                ASSERT_TRUE(files::ReadFunctionText(text, format, read, error)) << text;
                ASSERT_EQ(read.NumInputs, n);
                ASSERT_EQ(read.Outputs.size(), 1u);
                EXPECT_EQ(read.Outputs[0], cells) << text;
                EXPECT_EQ(read.OutputNames[0], "out");
            }
        }
    }
}

TEST(FunctionFile, ATextFileTakesAnyFormTheReaderTakes) {
    core::TMultiFunction read;
    files::TFileTextError error;
    // The two variables used set N = 2, and the terms are true at rows 1 and 2, hence 0110.
    ASSERT_TRUE(files::ReadFunctionText("# xor\na'b + ab'\n", TFileFormat::ffText, read, error));
    EXPECT_EQ(read.NumInputs, 2);
    EXPECT_EQ(read.Outputs[0], CellsOf("0110"));
    ASSERT_TRUE(files::ReadFunctionText(".i 1\n.o 2\n.ob p q\n1 10\n0 01\n.e\n", TFileFormat::ffPla, read, error));
    EXPECT_EQ(read.OutputNames, (std::vector<std::string>{"p", "q"}));
}

TEST(FunctionFile, ErrorsSayTheLineAndColumn) {
    core::TMultiFunction read;
    files::TFileTextError error;
    ASSERT_FALSE(files::ReadFunctionText("# table\n01z1\n", TFileFormat::ffText, read, error));
    EXPECT_TRUE(error.FromReader);
    EXPECT_EQ(error.Reader.Line, 2);
    EXPECT_EQ(error.Reader.Column, 3);
    ASSERT_FALSE(files::ReadFunctionText("a,out\n0,1\n1,z\n", TFileFormat::ffCsv, read, error));
    EXPECT_FALSE(error.FromReader);
    EXPECT_EQ(error.Table.Line, 3u);
    EXPECT_EQ(error.Table.Column, 3u);
    ASSERT_FALSE(files::ReadFunctionText(".i 2\n.o 1\n0z 1\n", TFileFormat::ffPla, read, error));
    EXPECT_EQ(error.Table.Line, 3u);
    EXPECT_EQ(error.Table.Column, 2u);
}
