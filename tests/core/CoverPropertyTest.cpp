#include "CoverCheck.h"
#include "ExpressionParse.h"
#include "ExpressionWriter.h"
#include "Minimizer.h"
#include "PlainMinimizer.h"
#include "RandomTable.h"
#include "TableText.h"
#include "TruthTable.h"

#include <gtest/gtest.h>

#include <bitset>
#include <random>

using namespace core;

namespace {

// Simplifies the table as loaded, checks the cover cell by cell and the
// text read back, and checks that the list is the plain-loop minimizer's,
// term for term and in order; then reads back the product of sums too.
void ExpectSoundAndAsPlain(int n) {
    Simplify(n);
    const std::string problem = reference::CheckCover(n, Terms, TermCount);
    ASSERT_EQ(problem, "") << "table " << reference::TableCells(n);
    WriteSumOfProducts(n);
    ASSERT_EQ(reference::CheckText(ResultText, n, false), "") << "table " << reference::TableCells(n);
    reference::PlainSimplify(n);
    ASSERT_EQ(TermCount, reference::PlainTermCount) << "table " << reference::TableCells(n);
    for (int i = 0; i < TermCount; ++i)
        ASSERT_EQ(Terms[i], reference::PlainTerms[i]) << "term " << i << " of " << reference::TableCells(n);

    SimplifyProductOfSums(n);
    WriteProductOfSums(n);
    ASSERT_EQ(reference::CheckText(ResultText, n, true), "") << "product of sums of " << reference::TableCells(n);
}

// 1 exactly when three, four or five of the eight inputs are 1.
void LoadSym345() {
    for (int row = 0; row < 256; ++row) {
        const auto ones = std::bitset<8>(static_cast<unsigned>(row)).count();
        Table[row] = ones >= 3 && ones <= 5 ? cvTrue : cvFalse;
    }
}

}  // namespace

TEST(CoverProperty, EveryTableOfUpToThreeVariables) {
    for (int n = 1; n <= 3; ++n) {
        const int rows = 1 << n;
        int tables = 1;
        for (int row = 0; row < rows; ++row)
            tables *= 3;
        for (int code = 0; code < tables; ++code) {
            int digits = code;
            for (int row = 0; row < rows; ++row, digits /= 3)
                Table[row] = static_cast<std::uint8_t>(digits % 3);
            ExpectSoundAndAsPlain(n);
            if (HasFatalFailure())
                return;
        }
    }
}

// Densities vary from table to table so that sparse, dense and don't-care
// heavy functions all occur.
TEST(CoverProperty, SeededRandomTablesOfFourToEightVariables) {
    std::mt19937 random(20261215);
    for (int n = 4; n <= 8; ++n) {
        for (int table = 0; table < 1000; ++table) {
            const unsigned oneShare = random() % 101, dontCareShare = random() % 31;
            reference::FillRandomCells(random, Table, TableSize, oneShare, dontCareShare);
            ExpectSoundAndAsPlain(n);
            if (HasFatalFailure())
                return;
        }
    }
}

TEST(CoverProperty, FunctionWithMorePrimeImplicantsThanTwoHundredFiftySix) {
    LoadSym345();
    FindPrimeImplicants(8);
    EXPECT_EQ(TermCount, 560);
    for (int i = 0; i < TermCount; ++i)
        EXPECT_EQ(std::bitset<32>(Terms[i].Mask).count(), 6u) << "every prime fixes three 1s and three 0s";
    ExpectSoundAndAsPlain(8);
}
