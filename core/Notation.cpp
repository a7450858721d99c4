#include "Notation.h"

#include "TruthTable.h"

#include <bit>
#include <iterator>

namespace core {

namespace {

// How one notation spells the parts of an expression. "Inner" joins the
// literals of one term, "outer" joins the terms; both depend on the form.
struct TSpelling {
    // string_view: the lengths are known, so writing never measures them.
    std::string_view name;
    std::string_view notBefore, notAfter;  // around a complemented letter
    std::string_view andInner, orOuter;    // a sum of products
    std::string_view orInner, andOuter;    // a product of sums
    std::string_view zero, one;
    // Whether a product of sums puts a lone literal in parentheses too, as
    // the window does: (a) (b).
    bool parenthesiseLoneLiteral;
    // Whether a sum of products puts its products in parentheses when there
    // are several (C compilers warn about & inside | otherwise).
    bool parenthesiseProducts;
    // Whether two complemented letters written side by side need a thin
    // space, so their bars do not join into one bar over both.
    bool spaceBetweenBars;
};

const TSpelling Spellings[] = {
    {"plain", "/", "", "", " + ", "+", " ", "0", "1", true, false, false},
    {"unicode", "\u00ac", "", "\u2227", " \u2228 ", "\u2228", " \u2227 ", "0", "1", false, false, false},
    {"latex", "\\overline{", "}", "", " + ", " + ", "", "0", "1", false, false, true},
    {"c", "~", "", " & ", " | ", " | ", " & ", "0", "1", false, true, false},
    {"python", "not ", "", " and ", " or ", " or ", " and ", "False", "True", false, false, false},
};

const TSpelling &SpellingOf(TNotation Notation) {
    const auto index = static_cast<std::size_t>(Notation);
    return index < std::size(Spellings) ? Spellings[index] : Spellings[0];
}

int LiteralCount(const TTerm &term, int n) {
    return std::popcount(term.Mask & ((1u << n) - 1));
}

// Appends the literals of one term joined by `join`. `complementWhen` is the
// Value bit that makes a literal complemented: 0 for a product, 1 for a sum
// written from a term of the inverted table.
void AppendTerm(std::string &text, const TTerm &term, int n, std::string_view join,
                std::uint32_t complementWhen, const TSpelling &s) {
    bool first = true, lastBarred = false;
    for (int bit = n - 1; bit >= 0; --bit) {
        if (!(term.Mask >> bit & 1))
            continue;
        const bool barred = (term.Value >> bit & 1) == complementWhen;
        if (!first) {
            text += join;
            if (s.spaceBetweenBars && join.empty() && lastBarred && barred)
                text += "\\,";
        }
        if (barred)
            text += s.notBefore;
        text += static_cast<char>('a' + (n - 1 - bit));
        if (barred)
            text += s.notAfter;
        first = false;
        lastBarred = barred;
    }
}

bool StartsBarred(const TTerm &term, int n, std::uint32_t complementWhen) {
    for (int bit = n - 1; bit >= 0; --bit) {
        if (term.Mask >> bit & 1)
            return (term.Value >> bit & 1) == complementWhen;
    }
    return false;
}

}  // namespace

const char *NotationName(TNotation Notation) { return SpellingOf(Notation).name.data(); }

bool NotationFromName(std::string_view Name, TNotation &Notation) {
    for (std::size_t i = 0; i < std::size(Spellings); ++i) {
        if (Name == Spellings[i].name) {
            Notation = static_cast<TNotation>(i);
            return true;
        }
    }
    return false;
}

std::string WriteExpression(const TTerm *Terms, int Count, int N, TResultForm Form,
                            bool ConstantOne, TNotation Notation) {
    const TSpelling &s = SpellingOf(Notation);
    const int n = ClampNumVars(N);
    if (Terms == nullptr || Count <= 0)
        return std::string(ConstantOne ? s.one : s.zero);

    std::string text;
    text.reserve(static_cast<std::size_t>(Count) * (n + 1) * 4);
    if (Form == TResultForm::rfSumOfProducts) {
        for (int i = 0; i < Count; ++i) {
            const bool parenthesised = s.parenthesiseProducts && Count > 1 && LiteralCount(Terms[i], n) > 1;
            if (i > 0)
                text += s.orOuter;
            if (parenthesised)
                text += '(';
            AppendTerm(text, Terms[i], n, s.andInner, 0, s);
            if (parenthesised)
                text += ')';
        }
        return text;
    }

    bool lastWasBarredLiteral = false;
    for (int i = 0; i < Count; ++i) {
        const bool lone = LiteralCount(Terms[i], n) == 1;
        const bool parenthesised = Count > 1 && (s.parenthesiseLoneLiteral || !lone);
        if (i > 0) {
            text += s.andOuter;
            if (s.spaceBetweenBars && s.andOuter.empty() && lastWasBarredLiteral && lone &&
                StartsBarred(Terms[i], n, 1))
                text += "\\,";
        }
        if (parenthesised)
            text += '(';
        AppendTerm(text, Terms[i], n, s.orInner, 1, s);
        if (parenthesised)
            text += ')';
        lastWasBarredLiteral = lone && !parenthesised && StartsBarred(Terms[i], n, 1);
    }
    return text;
}

std::string WriteExpression(const std::vector<TTerm> &Terms, int N, TResultForm Form,
                            bool ConstantOne, TNotation Notation) {
    return WriteExpression(Terms.data(), static_cast<int>(Terms.size()), N, Form, ConstantOne, Notation);
}

}  // namespace core
