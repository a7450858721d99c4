// The exact minimizer held against a solver that shares none of its search:
// an integer program over all the primes of the table, solved by the CBC
// library, whose cost weighs a term above any number of literals. The plain
// reference of the other tests is too slow past 5 variables; this check
// covers 6 to 8, where the search prunes hardest and a wrong cut would give
// a "proven" cover that is not the least.
#include "ExactMinimizer.h"
#include "Minimizer.h"
#include "RandomTable.h"
#include "TableText.h"
#include "TruthTable.h"

#include <CbcModel.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace core;
using reference::CellsText;

namespace {

// More than the literals of any cover of 8 variables (128 terms of 8).
constexpr int TermWeight = 2048;

struct IpMinimum {
    bool Proven = false;
    int Terms = 0;
    int Literals = 0;
};

// The fewest terms, then literals, over the primes Simplify's prime search
// lists for Cells, or for the inverted cells for a product of sums; within
// Seconds when given (Proven is then false if the time ran out).
IpMinimum SolveAsIntegerProgram(const std::uint8_t *Cells, int N, bool ProductOfSums, double Seconds = 0) {
    std::uint8_t searched[TableSize] = {};
    for (int row = 0; row < (1 << N); ++row) {
        const bool flip = ProductOfSums && Cells[row] != cvDontCare;
        searched[row] = flip ? static_cast<std::uint8_t>(cvTrue - Cells[row]) : Cells[row];
    }
    auto primes = std::make_unique<TPrimeSearch>();
    FindPrimeImplicants(searched, N, *primes);
    if (primes->Ones.Empty() || primes->Zeros.Empty())
        return {true, 0, 0};  // a constant: no term
    std::vector<int> columns;
    std::vector<double> cost;
    for (int i = 0; i < primes->Count; ++i) {
        if (!(primes->CellsOf[i] & primes->Ones).Empty()) {
            columns.push_back(i);
            cost.push_back(TermWeight + __builtin_popcount(primes->Terms[i].Mask));
        }
    }
    const int count = static_cast<int>(columns.size());
    CoinPackedMatrix matrix(false, 0, 0);
    matrix.setDimensions(0, count);
    int rows = 0;
    for (int cell = 0; cell < (1 << N); ++cell) {
        if (!primes->Ones.Has(cell))
            continue;
        CoinPackedVector row;
        for (int j = 0; j < count; ++j) {
            if (primes->CellsOf[columns[j]].Has(cell))
                row.insert(j, 1.0);
        }
        matrix.appendRow(row);
        ++rows;
    }
    const std::vector<double> columnLow(count, 0.0), columnHigh(count, 1.0);
    const std::vector<double> rowLow(rows, 1.0), rowHigh(rows, COIN_DBL_MAX);
    OsiClpSolverInterface solver;
    solver.messageHandler()->setLogLevel(0);
    solver.loadProblem(matrix, columnLow.data(), columnHigh.data(), cost.data(), rowLow.data(), rowHigh.data());
    for (int j = 0; j < count; ++j)
        solver.setInteger(j);
    CbcModel model(solver);
    model.setLogLevel(0);
    if (Seconds > 0)
        model.setMaximumSeconds(Seconds);
    model.messageHandler()->setLogLevel(0);
    model.branchAndBound();
    const long long value = std::llround(model.getObjValue());
    return {model.isProvenOptimal(), static_cast<int>(value / TermWeight), static_cast<int>(value % TermWeight)};
}

// The first way in which the exact minimizer's least cost of the cells, as
// a sum of products or as a product of sums, differs from the solver's, or
// "" when both are proven and the same in both forms.
std::string DifferenceFromSolver(const std::uint8_t *cells, int n) {
    for (const TResultForm form : {TResultForm::rfSumOfProducts, TResultForm::rfProductOfSums}) {
        TExactMinimizer exact;
        const TMinimalResult got = exact.Minimize(cells, n, form);
        const IpMinimum want = SolveAsIntegerProgram(cells, n, form == TResultForm::rfProductOfSums);
        const std::string where =
            std::string(form == TResultForm::rfSumOfProducts ? "SOP " : "POS ") + CellsText(cells, n) + ": ";
        if (!want.Proven)
            return where + "the solver did not prove its minimum";
        if (!got.Proven)
            return where + "not proven";
        if (static_cast<int>(got.Terms.size()) != want.Terms || got.Literals != want.Literals)
            return where + std::to_string(got.Terms.size()) + " terms, " + std::to_string(got.Literals) +
                   " literals; the solver's " + std::to_string(want.Terms) + " terms, " +
                   std::to_string(want.Literals) + " literals";
    }
    return "";
}

TEST(ExactMinimizerAgainstIntegerProgram, SeededTablesOfSixToEightVariables) {
    // Shares of ones from sparse to dense, the many-ones side (where the
    // search is longest) twice; every third table with don't-cares.
    const unsigned oneShares[] = {10, 30, 50, 70, 90, 95, 85, 60};
    std::mt19937 random(2026);
    int compared = 0;
    for (int t = 0; t < 150; ++t) {
        const int n = 6 + t % 3;
        const unsigned ones = oneShares[t % 8];
        const unsigned dontCares = t % 3 == 0 ? static_cast<unsigned>(random() % 31) : 0;
        std::uint8_t cells[TableSize] = {};
        reference::FillRandomCells(random, cells, 1 << n, ones, dontCares);
        EXPECT_EQ(DifferenceFromSolver(cells, n), "");
        compared += 2;
    }
    EXPECT_EQ(compared, 300);
}

// The families a faulty bound once called proven with a literal too many:
// functions of the number of inputs that are 1, and threshold functions,
// with don't-cares, a few cells changed, of 5 to 7 variables (the solver
// takes minutes on some of 8). BOOLEAN_IP_FAMILY_TABLES draws more of them
// the same way, and BOOLEAN_IP_FAMILY_VARS=8 takes in 8 variables too.
TEST(ExactMinimizerAgainstIntegerProgram, SymmetricAndThresholdFamilies) {
    auto setting = [](const char *name, int otherwise) {
        const char *text = std::getenv(name);
        return text != nullptr ? std::atoi(text) : otherwise;
    };
    const int tables = setting("BOOLEAN_IP_FAMILY_TABLES", 60);
    const int sizes = std::clamp(setting("BOOLEAN_IP_FAMILY_VARS", 7), 5, 8) - 4;
    std::mt19937 random(2025);
    int compared = 0;
    for (int t = 0; t < tables; ++t) {
        const int n = 5 + t % sizes;
        const reference::TFamily family = t % 8 < 5 ? reference::TFamily::fmSymmetric : reference::TFamily::fmThreshold;
        std::uint8_t cells[TableSize] = {};
        reference::FillFamilyCells(random, cells, n, family, static_cast<int>(random() % 7));
        EXPECT_EQ(DifferenceFromSolver(cells, n), "");
        compared += 2;
    }
    EXPECT_EQ(compared, 2 * tables);
}

// The tables the climbs found (bench/adversarial-8.txt, and those not yet
// proven within a second in bench/adversarial-slow-8.txt), each in the form
// it names: the least cost the search proves is the solver's. The solver
// takes up to a minute on some of them, so the check runs only when asked
// for: BOOLEAN_IP_ADVERSARIAL=1. Each is searched within
// BOOLEAN_IP_ADVERSARIAL_BUDGET steps (default 20,000,000), and the solver
// is given five minutes a table; a table either does not prove is said,
// not failed, but at least the 17 tables the first file had when the check
// was written must be proven and compared.
TEST(ExactMinimizerAgainstIntegerProgram, AdversarialTablesOnRequest) {
    if (std::getenv("BOOLEAN_IP_ADVERSARIAL") == nullptr)
        GTEST_SKIP() << "the solver takes minutes over these tables; BOOLEAN_IP_ADVERSARIAL=1 runs them";
    const char *budgetText = std::getenv("BOOLEAN_IP_ADVERSARIAL_BUDGET");
    const std::int64_t budget = budgetText != nullptr ? std::atoll(budgetText) : 20'000'000;
    int compared = 0;
    for (const char *name : {"/adversarial-8.txt", "/adversarial-slow-8.txt"}) {
        bool opened = false;
        const std::vector<reference::TFormTable> tables =
            reference::ReadFormTables(std::string(BENCH_TABLES) + name, opened);
        ASSERT_TRUE(opened) << name;
        for (const reference::TFormTable &table : tables) {
            ASSERT_EQ(table.Cells.size(), 256u) << table.Line;
            const bool productOfSums = table.ProductOfSums();
            TExactMinimizer exact(budget);
            const TMinimalResult got = exact.Minimize(table.Cells.data(), 8,
                                                      productOfSums ? TResultForm::rfProductOfSums
                                                                    : TResultForm::rfSumOfProducts);
            const IpMinimum want = SolveAsIntegerProgram(table.Cells.data(), 8, productOfSums, 300);
            SCOPED_TRACE(std::string(name + 1) + ": " + table.Line);
            if (!want.Proven) {
                std::cout << name + 1 << ": the solver did not prove its minimum within five minutes\n";
                continue;
            }
            if (!got.Proven) {
                std::cout << name + 1 << ": not proven within " << budget << " steps; the solver's minimum is "
                          << want.Terms << " terms, " << want.Literals << " literals\n";
                EXPECT_GE(static_cast<int>(got.Terms.size()), want.Terms);
                EXPECT_LE(got.LowerBound, want.Terms);
                continue;
            }
            EXPECT_EQ(static_cast<int>(got.Terms.size()), want.Terms);
            EXPECT_EQ(got.Literals, want.Literals);
            ++compared;
        }
    }
    EXPECT_GE(compared, 17);
}

}  // namespace
