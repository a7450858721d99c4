#include "CsvTable.h"
#include "RandomTable.h"
#include "TableText.h"

#include <gtest/gtest.h>

#include <random>

using namespace core;

namespace {

std::string Outputs(const TMultiFunction &f) {
    std::string text;
    for (const TCells &cells : f.Outputs)
        text.append(text.empty() ? "" : " ").append(reference::CellsText(cells.data(), f.NumInputs));
    return text;
}

std::string Names(const TMultiFunction &f) {
    std::string text;
    for (const auto *names : {&f.InputNames, &f.OutputNames}) {
        for (const std::string &name : *names)
            text.append(text.empty() ? "" : " ").append(name);
    }
    return text;
}

}  // namespace

TEST(CsvTable, WritesTheCopyTableLayoutWithCommas) {
    TMultiFunction f = NamedFunction(2);
    f.Outputs = {TCells{0, 1, 2, 1}, TCells{1, 1, 0, 0}};
    f.OutputNames = {"out", "g"};
    EXPECT_EQ(WriteCsv(f), "a,b,out,g\n0,0,0,1\n0,1,1,1\n1,0,?,0\n1,1,1,0\n");
}

TEST(CsvTable, ReadsTablesAsSpreadsheetsSaveThem) {
    struct Case {
        const char *text;
        const char *outputs;
        const char *names;
    };
    const Case cases[] = {
        {"a,b,out\n0,0,0\n0,1,1\n1,0,1\n1,1,0\n", "0110", "a b out"},
        // No header; rows in any order; CRLF; blanks; every don't-care mark.
        {"1, 1, x, 1\r\n0, 0, 1, -\r\n1, 0, ?, X\r\n0, 1, 0, 0\r\n", "10?? ?0?1", nullptr},
        // Quoted names, an empty line, no final newline.
        {"\"x1\",\"y\",\"z\"\n\n0,0,1\n0,1,1\n1,0,0\n1,1,1", "1101", "x1 y z"},
        {"p,q\n0,1\n1,0\n", "10", "p q"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        TMultiFunction f;
        TTextError error;
        ASSERT_TRUE(ReadCsv(c.text, f, error)) << error.Where() << ": " << error.Message;
        EXPECT_EQ(Outputs(f), c.outputs);
        if (c.names) {
            EXPECT_EQ(Names(f), c.names);
        }
    }
    TMultiFunction f;
    TTextError error;
    ASSERT_TRUE(ReadCsv("0,0,1\n0,1,0\n1,0,1\n1,1,0\n", f, error));
    EXPECT_EQ(Names(f), "a b y");
    ASSERT_TRUE(ReadCsv("0,1,0\n1,1,0\n", f, error));
    EXPECT_EQ(Names(f), "a y0 y1");
}

TEST(CsvTable, RefusesABadTableWithItsPlace) {
    struct Case {
        const char *text;
        std::size_t line, column;
        const char *says;
    };
    const Case cases[] = {
        {"a,out\n0,1\n1,0\n1,1\n", 0, 0, "3 rows: a table has 2, 4, 8, ..., 256"},
        {"", 0, 0, "no rows"},
        {"a,b,f\n0,0,1\n0,1,1\n0,1,0\n1,1,1\n", 4, 1, "the inputs 01 are on line 3 already"},
        {"a,b,f\n0,0,1\n0,1\n", 3, 4, "2 fields, but the header has 3"},
        {"0,0,1\n0,1,1,1\n", 2, 7, "4 fields, but the first row has 3"},
        {"a,b,f\n0,0,1\n0,2,1\n", 3, 3, "'2' is not a value"},
        {"a,b,f\n0,0,1\n0,?,1\n1,0,1\n1,1,1\n", 3, 3, "input 'b' is '?': an input is 0 or 1"},
        {"a,2b,f\n0,0,1\n0,1,1\n1,0,1\n1,1,1\n", 1, 3, "'2b': a name starts with a letter"},
        {"a,a,f\n0,0,1\n0,1,1\n1,0,1\n1,1,1\n", 1, 3, "'a' is named twice"},
        {"\"a,b,f\n", 1, 1, "a quote that is not closed"},
        {"\"a\"x,b\n", 1, 4, "'x' after a quoted field"},
        {"a,b\n0,1\n1,\x01\n", 3, 3, "byte \\x01 is not part of a table"},
        {"0,0\n0,1\n1,0\n1,1\n", 1, 0, "2 fields: 4 rows need 2 inputs and at least one output"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        TMultiFunction f;
        TTextError error;
        ASSERT_FALSE(ReadCsv(c.text, f, error));
        EXPECT_EQ(error.Line, c.line);
        EXPECT_EQ(error.Column, c.column);
        EXPECT_NE(error.Message.find(c.says), std::string::npos) << error.Message;
    }
}

TEST(CsvTable, ReadsBackWhatItWrites) {
    std::mt19937 random(5);
    for (int round = 0; round < 200; ++round) {
        TMultiFunction f = NamedFunction(1 + round % 8);
        const int outputs = 1 + static_cast<int>(random() % 5);
        for (int o = 0; o < outputs; ++o) {
            TCells cells{};
            reference::FillRandomCells(random, cells.data(), RowCount(f.NumInputs), 50, 20);
            f.Outputs.push_back(cells);
        }
        f.OutputNames = DefaultOutputNames(outputs, f.InputNames);
        TMultiFunction back;
        TTextError error;
        ASSERT_TRUE(ReadCsv(WriteCsv(f), back, error)) << error.Where() << ": " << error.Message;
        EXPECT_EQ(back.NumInputs, f.NumInputs);
        EXPECT_EQ(back.InputNames, f.InputNames);
        EXPECT_EQ(back.OutputNames, f.OutputNames);
        EXPECT_EQ(back.Outputs, f.Outputs);
    }
}
