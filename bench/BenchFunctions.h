#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The benchmark set: functions of 8 variables (bit 7 of a row index is "a"),
// generated in code so every run measures the same tables.
struct BenchFunction {
    std::string name;
    std::uint8_t cells[256];
};

const std::vector<BenchFunction> &BenchFunctions();

// Copies the function's cells into the truth table.
void LoadFunction(const BenchFunction &function);
