#include "CoverLp.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {
constexpr double Tiny = 1e-9;
// The rows that can be added before the tableau's rows move apart.
constexpr int RoomForRows = 32;
// A pivot row with more than one entry in this many nonzero is applied
// to the other rows whole.
constexpr int DenseShare = 4;
}

TCoverLp::TCoverLp(int Rows, const std::vector<std::vector<int>> &ColumnRows, const std::vector<double> &Cost)
    : FCost(Cost), FStride(static_cast<int>(ColumnRows.size()) + Rows + RoomForRows),
      FBasicRowOf(ColumnRows.size(), -1), FReduced(Cost), FRuledOut(ColumnRows.size(), 0) {
    FTable.assign(static_cast<std::size_t>(Rows) * FStride, 0.0);
    FRhs.assign(Rows, -1.0);
    // Row r, its surplus basic: s_r - sum of the columns over r = -1.
    for (std::size_t j = 0; j < ColumnRows.size(); ++j) {
        for (const int r : ColumnRows[j])
            Row(r)[j] = -1.0;
    }
    for (int r = 0; r < Rows; ++r) {
        Row(r)[Columns() + r] = 1.0;
        FBasic.push_back(Columns() + r);
        FBasicRowOf.push_back(r);
        FReduced.push_back(0.0);
    }
}

void TCoverLp::AddRow(const std::vector<std::pair<int, int>> &Terms, int Needs) {
    const int surplus = Variables();
    const int rows = Rows();
    if (surplus + 1 > FStride) {  // the rows move apart, the new entries 0
        const int stride = surplus + 1 + RoomForRows;
        std::vector<double> table(static_cast<std::size_t>(rows + 1) * stride, 0.0);
        for (int t = 0; t < rows; ++t)
            std::copy(Row(t), Row(t) + surplus, table.begin() + static_cast<std::ptrdiff_t>(t) * stride);
        FTable.swap(table);
        FStride = stride;
    } else {
        if (FTable.capacity() < FTable.size() + FStride)
            FTable.reserve(FTable.size() + static_cast<std::size_t>(RoomForRows) * FStride);
        FTable.resize(FTable.size() + FStride, 0.0);
    }
    FReduced.push_back(0.0);
    double *row = Row(rows);
    double rhs = -Needs;
    for (const auto &[column, times] : Terms)
        row[column] -= times;
    row[surplus] = 1.0;
    // In the tableau's terms: the basic variables' columns cleared.
    for (int t = 0; t < rows; ++t) {
        const double f = row[FBasic[t]];
        if (f == 0)
            continue;
        const double *basic = Row(t);
        for (int k = 0; k <= surplus; ++k)
            row[k] -= f * basic[k];
        rhs -= f * FRhs[t];
    }
    FRhs.push_back(rhs);
    FBasic.push_back(surplus);
    FBasicRowOf.push_back(rows);
}

void TCoverLp::RuleOut(int Column) {
    if (FBasicRowOf[Column] >= 0)
        AddRow({{Column, -1}}, 0);
    FRuledOut[Column] = 1;
}

void TCoverLp::Pivot(int Row, int Column) {
    ++FPivots;
    double *pivot = this->Row(Row);
    const double p = pivot[Column];
    const int variables = Variables();
    // Only the pivot row's nonzero entries change the other rows: early on
    // the tableau is as sparse as the cover's columns. Once it has filled
    // in, a plain pass over the row is quicker, and the same sums: an entry
    // of 0 changes nothing.
    FNonzero.clear();
    for (int k = 0; k < variables; ++k) {
        if (pivot[k] != 0) {
            pivot[k] /= p;
            FNonzero.push_back(k);
        }
    }
    const bool dense = static_cast<int>(FNonzero.size()) * DenseShare > variables;
    FRhs[Row] /= p;
    const double *__restrict from = pivot;
    for (int t = 0; t < Rows(); ++t) {
        double *__restrict row = this->Row(t);
        const double f = row[Column];
        if (t == Row || f == 0)
            continue;
        if (dense) {
            for (int k = 0; k < variables; ++k)
                row[k] -= f * from[k];
        } else {
            for (const int k : FNonzero)
                row[k] -= f * from[k];
        }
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
        for (int t = 0; t < Rows(); ++t) {
            if (FRhs[t] < -Tiny && (leave < 0 || FRhs[t] < FRhs[leave]))
                leave = t;
        }
        if (leave < 0)
            return true;
        int enter = -1;
        double bestRatio = 0, bestSize = 0;
        const double *row = Row(leave);
        for (int k = 0; k < Variables(); ++k) {
            if (row[k] >= -Tiny || FBasicRowOf[k] >= 0 || (k < Columns() && FRuledOut[k]))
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
