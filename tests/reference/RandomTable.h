#pragma once

#include <cstdint>
#include <random>

// Seeded random tables for the tests: the same seed gives the same tables.
namespace reference {

// Sets cells[0 .. Count-1]: each a don't-care with DontCareShare percent
// chance, otherwise 1 with OneShare percent chance, otherwise 0.
void FillRandomCells(std::mt19937 &random, std::uint8_t *cells, int count, unsigned oneShare,
                     unsigned dontCareShare);

}  // namespace reference
