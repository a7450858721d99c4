#pragma once

#include <vector>

// Cuts for the cover search's bound, made by halving. Every cover of a set S
// of rows has, summed over its columns, |p ∩ S| >= |S|; halved and rounded
// up column by column, sum over the cover of ceil(|p ∩ S| / 2) >= ceil(|S| / 2).
// Where most columns meet an odd S in at most two rows, that is a term more
// than a fractional cover needs: five rows that only columns covering two
// of them reach need three of those columns, where halves of five columns
// would do. The inequality holds for every cover by counting, whatever S
// is; which sets are worth bounding by is what this finds.
namespace core {

// A set of rows S and columns J, each column of J covering an odd number
// of rows of S: since no cover takes a column twice, taking the columns of
// J once more each, negatively, halving and rounding up gives
//   sum over j not in J of ceil(|p_j ∩ S| / 2) x_j
//     + sum over j in J of (|p_j ∩ S| - 1) / 2 x_j >= ceil((|S| - |J|) / 2),
// worth having where |S| - |J| is odd. J lets a column a fractional cover
// takes whole stand in for the odd row.
struct THalfCut {
    std::vector<int> Rows;     // S, ascending
    std::vector<int> Flipped;  // J, ascending
};

// A column's coefficient in a cut, meeting Met of its rows, flipped or not;
// and the right side, for a cut of Rows rows and Flipped flipped columns
// (odd Rows - Flipped).
constexpr int HalfCutTimes(int Met, bool Flipped) { return Flipped ? (Met - 1) / 2 : (Met + 1) / 2; }
constexpr int HalfCutNeeds(int Rows, int Flipped) { return (Rows - Flipped + 1) / 2; }

// How far a fractional cover falls short of a cut: its right side less its
// left; negative when it holds with room. Rows rows, ColumnRows[j] the rows
// of column j, Value[j] how much of it the cover takes.
double HalfCutShortfall(const THalfCut &Cut, int Rows, const std::vector<std::vector<int>> &ColumnRows,
                        const std::vector<double> &Value);

// Cuts a fractional cover (Value, each in [0, 1]) falls short of by more
// than Least, the most broken first and of those the sparsest, at most
// Most. They are sought where finding them is exact and cheap, as the
// solutions of one system of equations over two: a set that meets every
// fractional column in an even number of rows and has no row covered more
// than once falls short by a half where its parity (its rows less the whole
// columns it meets oddly) is odd; one that meets a single fractional column
// oddly falls short by a half less that column's part, or less its rest.
std::vector<THalfCut> BrokenHalfCuts(int Rows, const std::vector<std::vector<int>> &ColumnRows,
                                     const std::vector<double> &Value, double Least, int Most);

}  // namespace core
