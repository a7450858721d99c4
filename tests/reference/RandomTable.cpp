#include "RandomTable.h"

#include "TruthTable.h"

namespace reference {

void FillRandomCells(std::mt19937 &random, std::uint8_t *cells, int count, unsigned oneShare,
                     unsigned dontCareShare) {
    for (int row = 0; row < count; ++row) {
        const unsigned roll = random() % 100;
        cells[row] = roll < dontCareShare ? core::cvDontCare : random() % 100 < oneShare ? core::cvTrue : core::cvFalse;
    }
}

}  // namespace reference
