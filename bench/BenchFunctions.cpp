#include "BenchFunctions.h"

#include "TruthTable.h"

#include <algorithm>
#include <bitset>
#include <iterator>
#include <random>

namespace {

int Ones(int row) { return static_cast<int>(std::bitset<8>(static_cast<unsigned>(row)).count()); }

template <typename Rule>
BenchFunction Make(std::string name, Rule rule) {
    BenchFunction function{std::move(name), {}};
    for (int row = 0; row < 256; ++row)
        function.cells[row] = rule(row);
    return function;
}

std::vector<BenchFunction> MakeAll() {
    using core::cvDontCare;
    using core::cvFalse;
    using core::cvTrue;
    std::vector<BenchFunction> all;
    // 1 exactly when 3, 4 or 5 inputs are 1: 560 prime implicants.
    all.push_back(Make("sym345", [](int row) { return Ones(row) >= 3 && Ones(row) <= 5 ? cvTrue : cvFalse; }));
    all.push_back(Make("parity8", [](int row) { return Ones(row) % 2 ? cvTrue : cvFalse; }));
    all.push_back(Make("count26", [](int row) { return Ones(row) >= 2 && Ones(row) <= 6 ? cvTrue : cvFalse; }));

    // Each cell a don't-care with probability 0.1, else 1 or 0 evenly.
    std::mt19937 random(2026);
    for (int i = 0; i < 20; ++i) {
        all.push_back(Make("random" + std::string(i < 10 ? "0" : "") + std::to_string(i), [&](int) {
            const unsigned roll = random() % 1000;
            return roll < 100 ? cvDontCare : roll < 550 ? cvTrue : cvFalse;
        }));
    }

    all.push_back(Make("allbut1", [](int row) { return row == 0x5A ? cvFalse : cvTrue; }));
    std::vector<int> rows(256);
    for (int row = 0; row < 256; ++row)
        rows[row] = row;
    std::shuffle(rows.begin(), rows.end(), random);
    rows.resize(10);
    all.push_back(Make("sparse10", [&](int row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end() ? cvTrue : cvFalse;
    }));
    return all;
}

}  // namespace

const std::vector<BenchFunction> &BenchFunctions() {
    static const std::vector<BenchFunction> all = MakeAll();
    return all;
}

void LoadFunction(const BenchFunction &function) {
    std::copy(std::begin(function.cells), std::end(function.cells), core::Table);
}
