#pragma once

#include <cstdint>
#include <random>

// Seeded random tables for the tests: the same seed gives the same tables.
namespace reference {

// Sets cells[0 .. Count-1]: each a don't-care with DontCareShare percent
// chance, otherwise 1 with OneShare percent chance, otherwise 0.
void FillRandomCells(std::mt19937 &random, std::uint8_t *cells, int count, unsigned oneShare,
                     unsigned dontCareShare);

// The families whose minima are hardest to prove: functions of the number
// of inputs that are 1 (each count 0, 1 or a don't-care) and threshold
// functions (1 when a weighted sum of the inputs reaches a threshold, the
// rows just below it often don't-cares), each then changed in Flips random
// cells. Sets cells[0 .. 2^n - 1].
enum class TFamily { fmSymmetric, fmThreshold };
void FillFamilyCells(std::mt19937 &random, std::uint8_t *cells, int n, TFamily family, int flips);

// The same function of 8 variables with its inputs in a random order and a
// random set of them inverted: renamed[row'] = cells[row], 256 rows each.
// Another prime order, so another search tree, to the same minimum.
void RenameInputs(std::mt19937 &random, const std::uint8_t *cells, std::uint8_t *renamed);

}  // namespace reference
