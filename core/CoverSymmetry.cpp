#include "CoverSymmetry.h"

#include "TruthTable.h"

#include <algorithm>

namespace core {

namespace {

// Chooses each variable's image, and whether it is complemented, one
// variable after the other. After the first K, every subcube that fixes
// those K variables must hold as many cells of each value as its image:
// most choices that break the table fail this within a variable or two.
class TSymmetrySearch {
public:
    TSymmetrySearch(const std::uint8_t *Cells, int NumVars, std::size_t Most)
        : FNumVars(NumVars), FMost(Most) {
        for (int x = 0; x < (1 << NumVars); ++x)
            FValue[x] = Cells[x] == cvFalse ? 0 : Cells[x] == cvTrue ? 1 : 2;
        for (int k = 1; k <= NumVars; ++k) {
            for (int x = 0; x < (1 << NumVars); ++x)
                ++FCounts[k][(x & ((1 << k) - 1)) * 3 + FValue[x]];
        }
    }

    std::vector<TCellMap> Run() {
        FFound.reserve(64);
        Choose(0);
        if (FFound.size() > FMost)
            FFound.resize(1);  // the identity, always found first
        return std::move(FFound);
    }

private:
    // FKey[K][y]: the subcube of the first K variables that cell y is the
    // image of, built up one variable at a time.
    bool Consistent(int K) {
        const int cells = 1 << FNumVars;
        int counts[256 * 3];
        std::copy(FCounts[K], FCounts[K] + 3 * (1 << K), counts);
        const int image = FImage[K - 1], flip = FFlip[K - 1];
        for (int y = 0; y < cells; ++y) {
            const int key = FKey[K - 1][y] | ((y >> image & 1) ^ flip) << (K - 1);
            FKey[K][y] = static_cast<std::uint8_t>(key);
            if (--counts[key * 3 + FValue[y]] < 0)
                return false;
        }
        return true;  // as many cells in all, so every count is back at 0
    }

    void Choose(int K) {
        if (FFound.size() > FMost)
            return;
        if (K == FNumVars) {
            TCellMap map;
            for (int x = 0; x < 256; ++x)
                map[x] = static_cast<std::uint8_t>(x);
            // With every variable chosen, a subcube is a single cell: y is
            // the image of FKey[NumVars][y].
            for (int y = 0; y < (1 << FNumVars); ++y)
                map[FKey[FNumVars][y]] = static_cast<std::uint8_t>(y);
            FFound.push_back(map);
            return;
        }
        for (int image = 0; image < FNumVars; ++image) {
            if (FUsed[image])
                continue;
            FUsed[image] = true;
            FImage[K] = image;
            for (int flip = 0; flip < 2; ++flip) {
                FFlip[K] = flip;
                if (Consistent(K + 1))
                    Choose(K + 1);
            }
            FUsed[image] = false;
        }
    }

    int FNumVars;
    std::size_t FMost;
    std::uint8_t FValue[256] = {};
    // FCounts[K][key * 3 + value]: the cells of each value in each subcube
    // of the first K variables.
    int FCounts[9][256 * 3] = {};
    std::uint8_t FKey[9][256] = {};
    int FImage[8] = {}, FFlip[8] = {};
    bool FUsed[8] = {};
    std::vector<TCellMap> FFound;
};

}  // namespace

std::vector<TCellMap> TableSymmetries(const std::uint8_t *Cells, int NumVars, std::size_t Most) {
    return TSymmetrySearch(Cells, NumVars, Most).Run();
}

TTerm MapTerm(const TCellMap &Map, const TTerm &Term) {
    // A map is x -> P(x) xor f, with P a permutation of the bits: the mask
    // goes to P(mask), and the term's lowest cell to its image's.
    const std::uint32_t mask = Map[Term.Mask] ^ Map[0];
    return {mask, Map[Term.Value & Term.Mask] & mask};
}

}  // namespace core
