#include "FunctionReader.h"
#include "TableClipboard.h"

#include <gtest/gtest.h>

#include <string>

using namespace core;

namespace {

// The cells a read gave, as marks: "01?1".
std::string Marks(const TReadFunction &read) {
    std::string marks;
    for (int row = 0; row < (1 << read.NumVars); ++row)
        marks += read.Cells[row] == cvFalse ? '0' : read.Cells[row] == cvTrue ? '1' : '?';
    return marks;
}

void LoadMarks(const std::string &marks) {
    ClearTable();
    for (std::size_t row = 0; row < marks.size(); ++row)
        Table[row] = marks[row] == '0' ? cvFalse : marks[row] == '1' ? cvTrue : cvDontCare;
}

}  // namespace

TEST(TableClipboard, CopiesReadBackAsTheyWereAtEveryN) {
    const char marks[] = "01?1";
    for (int n = MinVars; n <= MaxVars; ++n) {
        SCOPED_TRACE(testing::Message() << "N = " << n);
        std::string cells;
        for (int row = 0; row < (1 << n); ++row)
            cells += marks[(row * 7 + row / 3) % 4];
        LoadMarks(cells);
        EXPECT_EQ(ColumnText(n), cells);
        for (const std::string &text : {ColumnText(n), TableText(n)}) {
            TReadFunction read;
            TReadError error;
            ASSERT_TRUE(ReadFunction(text, {}, read, error)) << ReadErrorText(error, text);
            EXPECT_EQ(read.NumVars, n);
            EXPECT_EQ(Marks(read), cells);
        }
    }
}

TEST(TableClipboard, TableHasAHeaderAndOneLinePerRow) {
    LoadMarks("01?1");
    EXPECT_EQ(TableText(2), "a\tb\tout\n0\t0\t0\n0\t1\t1\n1\t0\t?\n1\t1\t1\n");
    Table[1] = 200;  // any value above 1 is a don't-care
    EXPECT_EQ(ColumnText(2), "0??1");
}
