// The shared minimizer held against a solver that shares none of its code:
// an integer program over every product of the inputs that fits an output
// (primes or not, each one's outputs found cell by cell), solved by the CBC
// library, whose cost weighs a product above any number of literals. The
// plain reference of the other tests stops at 4 inputs; this check covers 6
// to 8, where a wrong cut of the search would give a "proven" cover that is
// not the least.
#include "RandomTable.h"
#include "SharedMinimizer.h"
#include "TableText.h"
#include "TruthTable.h"

#include <CbcModel.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace core;

namespace {

// More than the literals of any cover of up to 8 outputs of 8 inputs.
constexpr long long ProductWeight = 1 << 16;

struct IpMinimum {
    bool Proven = false;
    int Products = 0;
    int Literals = 0;
};

IpMinimum SolveAsIntegerProgram(const std::vector<std::uint8_t> &cells, int n, int outputs) {
    const int rows = 1 << n;
    auto cell = [&](int k, int row) { return cells[static_cast<std::size_t>(k) * rows + row]; };
    // The rows to cover: each 1 cell of each output that has a 0 cell.
    std::vector<std::pair<int, int>> ones;
    for (int k = 0; k < outputs; ++k) {
        bool anyZero = false;
        for (int row = 0; row < rows; ++row)
            anyZero = anyZero || cell(k, row) == cvFalse;
        for (int row = 0; row < rows && anyZero; ++row) {
            if (cell(k, row) == cvTrue)
                ones.emplace_back(k, row);
        }
    }
    if (ones.empty())
        return {true, 0, 0};
    CoinPackedMatrix matrix(true, 0, 0);
    matrix.setDimensions(static_cast<int>(ones.size()), 0);
    std::vector<double> cost;
    for (std::uint32_t mask = 1; mask < static_cast<std::uint32_t>(rows); ++mask) {
        for (std::uint32_t value = 0; value < static_cast<std::uint32_t>(rows); ++value) {
            if ((value & ~mask) != 0)
                continue;
            std::vector<bool> fits(static_cast<std::size_t>(outputs), true);
            for (int row = 0; row < rows; ++row) {
                if ((static_cast<std::uint32_t>(row) & mask) != value)
                    continue;
                for (int k = 0; k < outputs; ++k)
                    fits[k] = fits[k] && cell(k, row) != cvFalse;
            }
            CoinPackedVector column;
            for (std::size_t r = 0; r < ones.size(); ++r) {
                const auto [k, row] = ones[r];
                if (fits[k] && (static_cast<std::uint32_t>(row) & mask) == value)
                    column.insert(static_cast<int>(r), 1.0);
            }
            if (column.getNumElements() == 0)
                continue;
            matrix.appendCol(column);
            cost.push_back(static_cast<double>(ProductWeight + __builtin_popcount(mask)));
        }
    }
    const int count = static_cast<int>(cost.size());
    const std::vector<double> columnLow(count, 0.0), columnHigh(count, 1.0);
    const std::vector<double> rowLow(ones.size(), 1.0), rowHigh(ones.size(), COIN_DBL_MAX);
    OsiClpSolverInterface solver;
    solver.messageHandler()->setLogLevel(0);
    solver.loadProblem(matrix, columnLow.data(), columnHigh.data(), cost.data(), rowLow.data(), rowHigh.data());
    for (int j = 0; j < count; ++j)
        solver.setInteger(j);
    CbcModel model(solver);
    model.setLogLevel(0);
    model.messageHandler()->setLogLevel(0);
    model.branchAndBound();
    const long long value = std::llround(model.getObjValue());
    return {model.isProvenOptimal(), static_cast<int>(value / ProductWeight), static_cast<int>(value % ProductWeight)};
}

TEST(SharedMinimizerAgainstIntegerProgram, SeededFunctionsOfSixToEightInputs) {
    // Shares of ones from sparse to dense, with and without don't-cares. Up
    // to 5 outputs of 6 inputs, 3 of 7 and 2 of 8; past 6 inputs the dense
    // tables are left to the other tests, as CBC takes minutes on some of
    // them (the search seconds).
    const unsigned sparse[] = {10, 25, 40, 50, 60, 15, 30}, any[] = {10, 90, 75, 50, 85, 25, 60};
    std::mt19937 random(2024);
    int compared = 0;
    for (int t = 0; t < 42; ++t) {
        const int n = 6 + t % 3, outputs = 2 + t % (n == 6 ? 4 : n == 7 ? 2 : 1);
        const unsigned ones = n == 6 ? any[t / 3 % 7] : sparse[t / 3 % 7];
        const unsigned dontCares = t % 4 == 0 ? static_cast<unsigned>(random() % 21) : 0;
        std::vector<std::uint8_t> cells(static_cast<std::size_t>(outputs) << n);
        reference::FillRandomCells(random, cells.data(), static_cast<int>(cells.size()), ones, dontCares);
        std::string where = std::to_string(n) + " inputs:";
        for (int k = 0; k < outputs; ++k) {
            where += ' ';
            where += reference::CellsText(cells.data() + (static_cast<std::size_t>(k) << n), n);
        }
        TSharedMinimizer shared;
        const TSharedResult got = shared.Minimize(cells.data(), n, outputs);
        const IpMinimum want = SolveAsIntegerProgram(cells, n, outputs);
        ASSERT_TRUE(want.Proven) << where;
        ASSERT_TRUE(got.Proven) << where;
        EXPECT_EQ(static_cast<int>(got.Terms.size()), want.Products) << where;
        EXPECT_EQ(got.Literals, want.Literals) << where;
        ++compared;
    }
    EXPECT_EQ(compared, 42);
}

}  // namespace
