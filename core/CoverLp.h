#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// The linear relaxation of a small set cover, for the cover search to
// choose its cuts by: minimise the columns' cost, each column taken between
// 0 and any amount, every row covered at least once, and each row added
// later (AddRow) covered its own number of times.
// Solved by the dual simplex method on a dense tableau, which stays feasible
// for the dual as rows are added, so each added row costs a few pivots.
// Floating point: what it gives guides the search, and no bound the search
// proves rests on it.
namespace core {

class TCoverLp {
public:
    // ColumnRows[j]: the rows 0..Rows-1 that column j covers; Cost[j] > 0.
    TCoverLp(int Rows, const std::vector<std::vector<int>> &ColumnRows, const std::vector<double> &Cost);

    // A row more: sum of Times * x[column] over Terms >= Needs.
    void AddRow(const std::vector<std::pair<int, int>> &Terms, int Needs);

    // Keeps a column at 0 from now on: it never comes into the basis, and
    // one in it is held at 0 by a row of its own.
    void RuleOut(int Column);

    // Solves from where the last solve left off, in at most Pivots pivots;
    // false when it needs more or the rows cannot be covered. Between
    // pivots the duals stay feasible, so they price the rows whenever it
    // stops.
    bool Solve(int Pivots);
    std::int64_t PivotsTaken() const { return FPivots; }
    bool IsBasic(int Column) const { return FBasicRowOf[Column] >= 0; }

    double Value() const;
    std::vector<double> Primal() const;  // per column
    std::vector<double> Duals() const;   // per row, those added last

private:
    int Columns() const { return static_cast<int>(FCost.size()); }
    int Rows() const { return static_cast<int>(FRhs.size()); }
    int Variables() const { return static_cast<int>(FReduced.size()); }
    double *Row(int T) { return FTable.data() + static_cast<std::size_t>(T) * FStride; }
    const double *Row(int T) const { return FTable.data() + static_cast<std::size_t>(T) * FStride; }
    void Pivot(int Row, int Column);

    std::vector<double> FCost;
    // Tableau rows, FStride apart in one block, so that a copy is one
    // block and a row added later seldom moves the others: basic variable
    // + sum of Row(i)[k] * nonbasic k = FRhs[i]; the variables are the
    // columns, then one surplus per row, and entries past them are 0.
    std::vector<double> FTable;
    int FStride = 0;
    std::vector<double> FRhs;
    std::vector<int> FBasic;       // per tableau row, the variable basic in it
    std::vector<int> FBasicRowOf;  // per variable, its tableau row, or -1
    std::vector<double> FReduced;  // per variable, its reduced cost
    std::vector<char> FRuledOut;   // per column
    std::vector<int> FNonzero;     // scratch: the pivot row's nonzero entries
    std::int64_t FPivots = 0;
};

}  // namespace core
