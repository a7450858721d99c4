#include "CoverLp.h"

#include <cmath>

namespace core {

namespace {
constexpr double Tiny = 1e-9;
}

TCoverLp::TCoverLp(int Rows, const std::vector<std::vector<int>> &ColumnRows, const std::vector<double> &Cost)
    : FCost(Cost), FBasicRowOf(ColumnRows.size(), -1), FReduced(Cost), FRuledOut(ColumnRows.size(), 0) {
    FRow.assign(Rows, std::vector<double>(ColumnRows.size() + Rows, 0.0));
    FRhs.assign(Rows, -1.0);
    // Row r, its surplus basic: s_r - sum of the columns over r = -1.
    for (std::size_t j = 0; j < ColumnRows.size(); ++j) {
        for (const int r : ColumnRows[j])
            FRow[r][j] = -1.0;
    }
    for (int r = 0; r < Rows; ++r) {
        FRow[r][Columns() + r] = 1.0;
        FBasic.push_back(Columns() + r);
        FBasicRowOf.push_back(r);
        FReduced.push_back(0.0);
    }
}

void TCoverLp::AddRow(const std::vector<std::pair<int, int>> &Terms, int Needs) {
    const int surplus = static_cast<int>(FReduced.size());
    for (std::vector<double> &row : FRow)
        row.push_back(0.0);
    FReduced.push_back(0.0);
    std::vector<double> row(surplus + 1, 0.0);
    double rhs = -Needs;
    for (const auto &[column, times] : Terms)
        row[column] -= times;
    row[surplus] = 1.0;
    // In the tableau's terms: the basic variables' columns cleared.
    for (std::size_t t = 0; t < FRow.size(); ++t) {
        const double f = row[FBasic[t]];
        if (f == 0)
            continue;
        for (int k = 0; k <= surplus; ++k)
            row[k] -= f * FRow[t][k];
        rhs -= f * FRhs[t];
    }
    FRow.push_back(std::move(row));
    FRhs.push_back(rhs);
    FBasic.push_back(surplus);
    FBasicRowOf.push_back(static_cast<int>(FRow.size()) - 1);
}

void TCoverLp::RuleOut(int Column) {
    if (FBasicRowOf[Column] >= 0)
        AddRow({{Column, -1}}, 0);
    FRuledOut[Column] = 1;
}

void TCoverLp::Pivot(int Row, int Column) {
    ++FPivots;
    std::vector<double> &pivot = FRow[Row];
    const double p = pivot[Column];
    const int variables = static_cast<int>(pivot.size());
    // Only the pivot row's nonzero entries change the other rows: early on
    // the tableau is as sparse as the cover's columns.
    FNonzero.clear();
    for (int k = 0; k < variables; ++k) {
        if (pivot[k] != 0) {
            pivot[k] /= p;
            FNonzero.push_back(k);
        }
    }
    FRhs[Row] /= p;
    const double *from = pivot.data();
    for (std::size_t t = 0; t < FRow.size(); ++t) {
        const double f = FRow[t][Column];
        if (static_cast<int>(t) == Row || f == 0)
            continue;
        double *row = FRow[t].data();
        for (const int k : FNonzero)
            row[k] -= f * from[k];
        row[Column] = 0.0;
        FRhs[t] -= f * FRhs[Row];
    }
    const double d = FReduced[Column];
    for (const int k : FNonzero)
        FReduced[k] -= d * from[k];
    FReduced[Column] = 0.0;
    FBasicRowOf[FBasic[Row]] = -1;
    FBasic[Row] = Column;
    FBasicRowOf[Column] = Row;
}

bool TCoverLp::Solve(int Pivots) {
    for (int pivots = 0; pivots < Pivots; ++pivots) {
        // The row most below its need leaves; the column that keeps every
        // reduced cost >= 0 comes in.
        int leave = -1;
        for (std::size_t t = 0; t < FRow.size(); ++t) {
            if (FRhs[t] < -Tiny && (leave < 0 || FRhs[t] < FRhs[leave]))
                leave = static_cast<int>(t);
        }
        if (leave < 0)
            return true;
        int enter = -1;
        double bestRatio = 0, bestSize = 0;
        const std::vector<double> &row = FRow[leave];
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (row[k] >= -Tiny || FBasicRowOf[k] >= 0 || (k < FRuledOut.size() && FRuledOut[k]))
                continue;
            const double ratio = std::max(0.0, FReduced[k]) / -row[k];
            if (enter < 0 || ratio < bestRatio - Tiny || (ratio < bestRatio + Tiny && -row[k] > bestSize)) {
                enter = static_cast<int>(k);
                bestRatio = ratio;
                bestSize = -row[k];
            }
        }
        if (enter < 0)
            return false;  // nothing can cover that row
        Pivot(leave, enter);
    }
    return false;
}

std::vector<double> TCoverLp::Primal() const {
    std::vector<double> x(Columns(), 0.0);
    for (int j = 0; j < Columns(); ++j) {
        if (FBasicRowOf[j] >= 0)
            x[j] = std::max(0.0, FRhs[FBasicRowOf[j]]);
    }
    return x;
}

double TCoverLp::Value() const {
    const std::vector<double> x = Primal();
    double value = 0;
    for (int j = 0; j < Columns(); ++j)
        value += FCost[j] * x[j];
    return value;
}

std::vector<double> TCoverLp::Duals() const {
    std::vector<double> u;
    for (std::size_t k = Columns(); k < FReduced.size(); ++k)
        u.push_back(std::max(0.0, FReduced[k]));
    return u;
}

}  // namespace core
