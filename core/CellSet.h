#pragma once

#include <array>
#include <bit>
#include <cstdint>

// A set of truth-table rows, one bit per row index 0..255, in four 64-bit
// words (word w holds rows 64w..64w+63). The minimizer does whole-set
// operations on these instead of visiting cells one by one.
namespace core {

struct CellSet {
    std::array<std::uint64_t, 4> w{};

    constexpr CellSet operator&(const CellSet &o) const {
        return {{w[0] & o.w[0], w[1] & o.w[1], w[2] & o.w[2], w[3] & o.w[3]}};
    }
    constexpr CellSet operator|(const CellSet &o) const {
        return {{w[0] | o.w[0], w[1] | o.w[1], w[2] | o.w[2], w[3] | o.w[3]}};
    }
    constexpr CellSet operator~() const { return {{~w[0], ~w[1], ~w[2], ~w[3]}}; }
    constexpr CellSet &operator|=(const CellSet &o) { return *this = *this | o; }
    constexpr CellSet &operator&=(const CellSet &o) { return *this = *this & o; }
    constexpr bool Empty() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    constexpr bool operator==(const CellSet &) const = default;
    constexpr bool Has(int row) const { return w[row >> 6] >> (row & 63) & 1u; }
    constexpr void Add(int row) { w[row >> 6] |= std::uint64_t{1} << (row & 63); }
    constexpr void Remove(int row) { w[row >> 6] &= ~(std::uint64_t{1} << (row & 63)); }

    // Every row whose partner across bit `bit` (row ^ 2^bit) is in the set
    // joins it: the set becomes a union of pairs that differ only in `bit`.
    constexpr CellSet SpreadAlong(int bit) const {
        CellSet r = *this;
        if (bit < 6) {
            const int s = 1 << bit;
            const std::uint64_t low = LowHalves[bit];  // rows with `bit` clear
            for (auto &x : r.w)
                x |= ((x & low) << s) | ((x >> s) & low);
        } else if (bit == 6) {
            r.w[0] = r.w[1] = w[0] | w[1];
            r.w[2] = r.w[3] = w[2] | w[3];
        } else {
            r.w[0] = r.w[2] = w[0] | w[2];
            r.w[1] = r.w[3] = w[1] | w[3];
        }
        return r;
    }

    // Every row moved up by `rows` places (0..255); rows pushed past 255 drop out.
    constexpr CellSet ShiftedUp(int rows) const {
        const int words = rows >> 6, bits = rows & 63;
        CellSet r;
        for (int i = 3; i >= words; --i) {
            r.w[i] = w[i - words] << bits;
            if (bits != 0 && i - words - 1 >= 0)
                r.w[i] |= w[i - words - 1] >> (64 - bits);
        }
        return r;
    }

    // Within a word, the positions whose bit `bit` is clear.
    static constexpr std::uint64_t LowHalves[6] = {
        0x5555555555555555u, 0x3333333333333333u, 0x0F0F0F0F0F0F0F0Fu,
        0x00FF00FF00FF00FFu, 0x0000FFFF0000FFFFu, 0x00000000FFFFFFFFu,
    };
};

// The number of rows in the set.
inline int RowsIn(const CellSet &s) {
    return std::popcount(s.w[0]) + std::popcount(s.w[1]) + std::popcount(s.w[2]) + std::popcount(s.w[3]);
}

// Whether every row of A is in B.
constexpr bool Within(const CellSet &A, const CellSet &B) { return (A & ~B).Empty(); }

// The set's lowest row; -1 for an empty set.
inline int LowestRow(const CellSet &s) {
    for (int word = 0; word < 4; ++word) {
        if (s.w[word] != 0)
            return word * 64 + std::countr_zero(s.w[word]);
    }
    return -1;
}

// Calls Visit with each row of the set, lowest first.
template <typename Visit>
void ForEachRow(const CellSet &s, Visit visit) {
    for (int word = 0; word < 4; ++word) {
        for (std::uint64_t bits = s.w[word]; bits != 0; bits &= bits - 1)
            visit(word * 64 + std::countr_zero(bits));
    }
}

}  // namespace core
