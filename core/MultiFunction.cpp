/*
 * Builds the per-output results for a function with several outputs, and supplies and checks the
 * names it is written with. Each result function clamps the input count, runs one minimizer in
 * state local to the call, and copies the terms out before that state goes. An empty term list is
 * ambiguous, so each result also records which constant it stands for, taken from the output's own
 * cells.
 */
#include "MultiFunction.h"

#include "Notation.h"

#include <algorithm>
#include <memory>
#include <set>

namespace core {

namespace {

// Looks at the first 2^n cells only. Don't-cares do not count, so a table of 0s and don't-cares
// gives false.
bool HasOne(const TCells &cells, int n) {
    return std::find(cells.begin(), cells.begin() + RowCount(n), cvTrue) != cells.begin() + RowCount(n);
}

}  // namespace

std::vector<std::string> DefaultOutputNames(int Count, const std::vector<std::string> &InputNames) {
    std::vector<std::string> names;
    for (int i = 0; i < Count; ++i) {
        std::string name = "y";
        if (Count != 1)
            name += std::to_string(i);
        // Repeats until the name is free: with inputs "y" and "y_", a single output becomes "y__".
        while (std::find(InputNames.begin(), InputNames.end(), name) != InputNames.end())
            name += '_';
        names.push_back(std::move(name));
    }
    return names;
}

std::vector<std::string> DefaultInputNames(int Count, const std::vector<std::string> &OutputNames) {
    std::vector<std::string> names;
    for (int i = 0; i < Count; ++i) {
        std::string name = DefaultInputName(i);
        while (std::find(OutputNames.begin(), OutputNames.end(), name) != OutputNames.end())
            name += '_';
        names.push_back(std::move(name));
    }
    return names;
}

TMultiFunction NamedFunction(int N) {
    TMultiFunction function;
    function.NumInputs = ClampNumVars(N);
    for (int i = 0; i < function.NumInputs; ++i)
        function.InputNames.push_back(DefaultInputName(i));
    return function;
}

std::string NamesFault(const TMultiFunction &Function) {
    std::set<std::string> inputs, outputs;
    for (const std::string &name : Function.InputNames) {
        // Validity comes before the duplicate test, so the later messages quote only names that
        // passed NameFault. A rejected name may be very long, hence the cut to 70 characters.
        if (const std::string fault = NameFault(name); !fault.empty())
            return "input name '" + name.substr(0, 70) + "': " + fault;
        if (!inputs.insert(name).second)
            return "two inputs are named '" + name + "'";
    }
    for (const std::string &name : Function.OutputNames) {
        if (const std::string fault = NameFault(name); !fault.empty())
            return "output name '" + name.substr(0, 70) + "': " + fault;
        if (!outputs.insert(name).second)
            return "two outputs are named '" + name + "'";
        // The input set is already complete here, so one lookup per output finds every clash
        // between the two lists.
        if (inputs.count(name))
            return "'" + name + "' names both an input and an output";
    }
    return "";
}

TOutputResult GreedyResult(const TCells &Cells, int N, TResultForm Form) {
    const int n = ClampNumVars(N);
    // A state of its own: the buttons' table and terms, which are the
    // window's, stay as they are.
    const auto greedy = std::make_unique<TGreedyCover>();
    Simplify(Cells.data(), n, Form, *greedy);
    TOutputResult result;
    result.Terms.assign(greedy->Terms, greedy->Terms + greedy->Count);
    // Read from the cells as given, not the inverted ones, so the constant is right for a product
    // of sums too.
    result.ConstantOne = HasOne(Cells, n);
    result.LowerBound = 0;
    return result;
}

TOutputResult MinimalResult(const TCells &Cells, int N, TResultForm Form, std::int64_t Budget) {
    const int n = ClampNumVars(N);
    TExactMinimizer minimizer(Budget);
    const TMinimalResult minimal = minimizer.Minimize(Cells.data(), n, Form);
    TOutputResult result;
    result.Terms = minimal.Terms;
    result.ConstantOne = HasOne(Cells, n);
    result.Proven = minimal.Proven;
    result.LowerBound = minimal.LowerBound;
    return result;
}

TSharedOutcome SharedResults(const TMultiFunction &Function, std::int64_t Budget) {
    const int n = ClampNumVars(Function.NumInputs);
    const int rows = RowCount(n);
    // The tables are packed end to end, 2^n cells each, without the unused tail of TCells. With 3
    // inputs, row 5 of output 1 lies at index 8 + 5 = 13.
    std::vector<std::uint8_t> cells;
    for (const TCells &output : Function.Outputs)
        cells.insert(cells.end(), output.begin(), output.begin() + rows);
    TSharedMinimizer minimizer(Budget);
    const TSharedResult shared = minimizer.Minimize(cells.data(), n, static_cast<int>(Function.Outputs.size()));
    TSharedOutcome outcome;
    outcome.Products = static_cast<int>(shared.Terms.size());
    outcome.Proven = shared.Proven;
    outcome.LowerBound = shared.LowerBound;
    for (std::size_t o = 0; o < Function.Outputs.size(); ++o) {
        TOutputResult result;
        // OutputTerms holds indices into the shared list. A product used by two outputs is copied
        // into both, so the outputs' term counts can add up to more than Products.
        for (const int i : shared.OutputTerms[o])
            result.Terms.push_back(shared.Terms[i]);
        result.ConstantOne = HasOne(Function.Outputs[o], n);
        result.Proven = shared.Proven;
        result.LowerBound = shared.LowerBound;
        outcome.Outputs.push_back(std::move(result));
    }
    return outcome;
}

}  // namespace core
