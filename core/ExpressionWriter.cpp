#include "ExpressionWriter.h"

#include "Minimizer.h"
#include "TruthTable.h"

namespace core {

std::string ResultText;

namespace {

// Room for the longest text: a full list whose every term, in a product of
// sums, takes 3 * MaxVars + 2 characters ("(/a+/b+.../h) ": the complemented
// letters, a '+' between them, the parentheses and the separator); a sum of
// products takes less, 2 * MaxVars + 3 (" + /a/b.../h").
constexpr std::size_t LongestText = MaxTerms * (3 * MaxVars + 2);

// Empties ResultText, keeping room for any text, so writing never allocates
// after the first call.
void StartText() {
    ResultText.clear();
    if (ResultText.capacity() < LongestText)
        ResultText.reserve(LongestText);
}

// With no terms the function is a constant: 1 when some row is 1 (the list
// is empty because no row is 0), else 0 (no row is 1).
void WriteConstant(int n) { ResultText += HasOne(Table, n) ? '1' : '0'; }

char Letter(int n, int bit) { return static_cast<char>('a' + (n - 1 - bit)); }

}  // namespace

void WriteSumOfProducts(int N) {
    const int n = ClampNumVars(N);
    StartText();
    if (TermCount == 0) {
        WriteConstant(n);
        return;
    }
    for (int i = 0; i < TermCount; ++i) {
        if (i > 0)
            ResultText += " + ";
        const TTerm &term = Terms[i];
        for (int bit = n - 1; bit >= 0; --bit) {
            if (!(term.Mask >> bit & 1))
                continue;
            if (!(term.Value >> bit & 1))
                ResultText += '/';
            ResultText += Letter(n, bit);
        }
    }
}

void WriteProductOfSums(int N) {
    const int n = ClampNumVars(N);
    StartText();
    if (TermCount == 0) {
        WriteConstant(n);
        return;
    }
    const bool parenthesised = TermCount > 1;
    for (int i = 0; i < TermCount; ++i) {
        if (i > 0)
            ResultText += ' ';
        if (parenthesised)
            ResultText += '(';
        const TTerm &term = Terms[i];
        for (int bit = n - 1; bit >= 0; --bit) {
            if (!(term.Mask >> bit & 1))
                continue;
            // The sum's literal is the complement of the product's.
            if (term.Value >> bit & 1)
                ResultText += '/';
            ResultText += Letter(n, bit);
            if (term.Mask & ((1u << bit) - 1))
                ResultText += '+';
        }
        if (parenthesised)
            ResultText += ')';
    }
}

std::string ProductText(const TTerm &Term, int N) {
    const int n = ClampNumVars(N);
    std::string text;
    for (int bit = n - 1; bit >= 0; --bit) {
        if (!(Term.Mask >> bit & 1))
            continue;
        if (!(Term.Value >> bit & 1))
            text += '/';
        text += Letter(n, bit);
    }
    return text.empty() ? "1" : text;
}

std::string SumText(const TTerm &Term, int N) {
    const int n = ClampNumVars(N);
    std::string text;
    for (int bit = n - 1; bit >= 0; --bit) {
        if (!(Term.Mask >> bit & 1))
            continue;
        if (!text.empty())
            text += '+';
        if (Term.Value >> bit & 1)
            text += '/';
        text += Letter(n, bit);
    }
    return text.empty() ? "0" : text;
}

}  // namespace core
