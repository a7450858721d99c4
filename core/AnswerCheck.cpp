#include "AnswerCheck.h"

#include "CellSet.h"
#include "TruthTable.h"

#include <bit>

namespace core {

namespace {

// The operands of the chain of `op` nodes at `root`, left to right; a node
// of another kind is its own one operand.
std::vector<int> Chain(const std::vector<TExprNode> &nodes, int root, TExprOp op) {
    std::vector<int> operands, pending{root};
    while (!pending.empty()) {
        const int at = pending.back();
        pending.pop_back();
        const TExprNode &node = nodes[static_cast<std::size_t>(at)];
        if (node.Op == op) {
            pending.push_back(node.Right);
            pending.push_back(node.Left);
        } else {
            operands.push_back(at);
        }
    }
    return operands;
}

struct TLiteral {
    bool Constant;
    int Letter;
    bool Plain;  // a letter not complemented, or a constant 1
};

// A letter or a constant under any number of complements.
bool AsLiteral(const std::vector<TExprNode> &nodes, int at, TLiteral &literal) {
    bool plain = true;
    while (nodes[static_cast<std::size_t>(at)].Op == TExprOp::eoNot) {
        plain = !plain;
        at = nodes[static_cast<std::size_t>(at)].Left;
    }
    const TExprNode &node = nodes[static_cast<std::size_t>(at)];
    if (node.Op == TExprOp::eoVariable)
        literal = {false, node.Value, plain};
    else if (node.Op == TExprOp::eoConstant)
        literal = {true, 0, (node.Value != 0) == plain};
    else
        return false;
    return true;
}

// A product (product true) or a sum of literals as one term; false when an
// operand is no literal. A sum's term is that of the inverted table: its
// plain letters have a Value bit of 0.
bool AsTerm(const std::vector<TExprNode> &nodes, const std::vector<int> &operands, int n, bool product,
            TTermVerdict &verdict) {
    for (const int at : operands) {
        TLiteral literal{};
        if (!AsLiteral(nodes, at, literal))
            return false;
        if (literal.Constant) {
            // 1 in a product and 0 in a sum change nothing; the others make the term cover no row.
            verdict.CoversNothing = verdict.CoversNothing || literal.Plain != product;
            continue;
        }
        ++verdict.Literals;
        const std::uint32_t bit = 1u << (n - 1 - literal.Letter);
        const std::uint32_t value = literal.Plain == product ? bit : 0;
        if ((verdict.Term.Mask & bit) && (verdict.Term.Value & bit) != value)
            verdict.CoversNothing = true;
        verdict.Term.Mask |= bit;
        verdict.Term.Value = (verdict.Term.Value & ~bit) | value;
    }
    const TExprNode &first = nodes[static_cast<std::size_t>(operands.front())];
    const TExprNode &last = nodes[static_cast<std::size_t>(operands.back())];
    verdict.Begin = first.Begin;
    verdict.End = last.End;
    return true;
}

// Terms of the answer's form, or false when it has neither form.
bool TermsOf(const std::vector<TExprNode> &nodes, int n, TAnswerForm &form, std::vector<TTermVerdict> &terms) {
    const int root = static_cast<int>(nodes.size()) - 1;
    TLiteral literal{};
    if (AsLiteral(nodes, root, literal)) {
        form = TAnswerForm::afSumOfProducts;
        if (!literal.Constant) {
            terms.emplace_back();
            AsTerm(nodes, {root}, n, true, terms.back());
        }
        return true;
    }
    const TExprOp top = nodes[static_cast<std::size_t>(root)].Op;
    if (top == TExprOp::eoOr) {
        form = TAnswerForm::afSumOfProducts;
        for (const int product : Chain(nodes, root, TExprOp::eoOr)) {
            terms.emplace_back();
            if (!AsTerm(nodes, Chain(nodes, product, TExprOp::eoAnd), n, true, terms.back()))
                return false;
        }
        return true;
    }
    if (top != TExprOp::eoAnd)
        return false;
    const std::vector<int> factors = Chain(nodes, root, TExprOp::eoAnd);
    terms.emplace_back();
    if (AsTerm(nodes, factors, n, true, terms.back())) {
        form = TAnswerForm::afSumOfProducts;
        return true;
    }
    terms.clear();
    form = TAnswerForm::afProductOfSums;
    for (const int sum : factors) {
        terms.emplace_back();
        if (!AsTerm(nodes, Chain(nodes, sum, TExprOp::eoOr), n, false, terms.back()))
            return false;
    }
    return true;
}

CellSet RowsOf(const TTerm &term, int n) {
    CellSet rows;
    for (int row = 0; row < RowCount(n); ++row) {
        if ((static_cast<std::uint32_t>(row) & term.Mask) == term.Value)
            rows.Add(row);
    }
    return rows;
}

int FirstRow(const CellSet &rows, int n) {
    for (int row = 0; row < RowCount(n); ++row) {
        if (rows.Has(row))
            return row;
    }
    return -1;
}

// Each term's implicant, prime and redundancy verdict, in the covering sense
// of its form: `ones` are the rows to cover, `zeros` the rows not to.
void Judge(std::vector<TTermVerdict> &terms, int n, const CellSet &ones, const CellSet &zeros) {
    int coverCount[TableSize] = {};
    std::vector<CellSet> rows(terms.size());
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (terms[i].CoversNothing)
            continue;
        rows[i] = RowsOf(terms[i].Term, n);
        for (int row = 0; row < RowCount(n); ++row)
            coverCount[row] += rows[i].Has(row);
    }
    const auto implicant = [&](const TTerm &term) { return (RowsOf(term, n) & zeros).Empty(); };
    for (std::size_t i = 0; i < terms.size(); ++i) {
        TTermVerdict &verdict = terms[i];
        bool redundant = true;
        for (int row = 0; row < RowCount(n) && !verdict.CoversNothing; ++row)
            redundant = redundant && !(rows[i].Has(row) && ones.Has(row) && coverCount[row] < 2);
        verdict.Redundant = redundant;
        if (verdict.CoversNothing)
            continue;
        verdict.WrongRow = FirstRow(rows[i] & zeros, n);
        if (verdict.WrongRow >= 0)
            continue;
        // The implicant of fewest literals among those its literals make,
        // the larger mask first on a tie (the prime search's order): it is
        // prime, and it is the term itself exactly when the term is prime.
        const std::uint32_t mask = verdict.Term.Mask;
        TTerm best = verdict.Term;
        for (std::uint32_t sub = mask;; sub = (sub - 1) & mask) {
            const TTerm candidate{sub, verdict.Term.Value & sub};
            const int literals = std::popcount(sub), bestLiterals = std::popcount(best.Mask);
            if ((literals < bestLiterals || (literals == bestLiterals && sub > best.Mask)) && implicant(candidate))
                best = candidate;
            if (sub == 0)
                break;
        }
        verdict.Prime = best == verdict.Term;
        if (!verdict.Prime)
            verdict.GrowsInto = best;
    }
}

std::string Counted(int count, const char *one, const char *many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Cost(int terms, int literals) {
    return Counted(terms, "term", "terms") + ", " + Counted(literals, "literal", "literals");
}

std::string RowPlace(int row, int n) {
    return "row " + std::to_string(row) + " (" + BinaryText(static_cast<std::uint32_t>(row), n) + ")";
}

}  // namespace

bool CheckAnswer(std::string_view Answer, const std::uint8_t *Cells, int N, TAnswerCheck &Check, TReadError &Error) {
    const int n = ClampNumVars(N);
    TAnswerCheck check;
    check.NumVars = n;
    check.Text = std::string(Answer);
    if (!ReadFunction(Answer, {n, true}, check.Answer, Error))
        return false;
    for (int row = 0; row < RowCount(n); ++row) {
        const std::uint8_t table = Cells[row] >= cvDontCare ? cvDontCare : Cells[row];
        const std::uint8_t yours = check.Answer.Cells[static_cast<std::size_t>(row)];
        if (table != cvDontCare && yours != cvDontCare && yours != table)
            check.Differences.push_back({row, yours});
    }
    if (check.Answer.Kind == TReadKind::rkExpression &&
        TermsOf(check.Answer.Expression, n, check.Form, check.Verdicts)) {
        CellSet ones, zeros;
        const std::uint8_t covered = check.Form == TAnswerForm::afProductOfSums ? cvFalse : cvTrue;
        for (int row = 0; row < RowCount(n); ++row) {
            if (Cells[row] < cvDontCare)
                Cells[row] == covered ? ones.Add(row) : zeros.Add(row);
        }
        Judge(check.Verdicts, n, ones, zeros);
        check.Terms = static_cast<int>(check.Verdicts.size());
        for (const TTermVerdict &verdict : check.Verdicts)
            check.Literals += verdict.Literals;
    } else {
        check.Form = TAnswerForm::afOther;
        check.Verdicts.clear();
    }
    Check = std::move(check);
    return true;
}

TResultForm MinimumForm(const TAnswerCheck &Check) {
    return Check.Form == TAnswerForm::afProductOfSums ? TResultForm::rfProductOfSums : TResultForm::rfSumOfProducts;
}

void CompareWithMinimum(TAnswerCheck &Check, const TMinimalResult &Minimum) {
    Check.HasMinimum = true;
    Check.MinimumTerms = static_cast<int>(Minimum.Terms.size());
    Check.MinimumLiterals = Minimum.Literals;
    Check.MinimumProven = Minimum.Proven;
    Check.MinimumLowerBound = Minimum.LowerBound;
}

std::string AnswerCheckText(const TAnswerCheck &Check, TNotation Notation) {
    const int n = Check.NumVars;
    std::string text;
    const auto line = [&](const std::string &words) { text += words + "\n"; };
    if (const std::string renamed = RenamingText(Check.Answer); !renamed.empty())
        line("names: " + renamed);
    if (Check.Equal()) {
        line("equal to the table on every 0 and 1 row");
    } else {
        const int count = static_cast<int>(Check.Differences.size());
        line("not equal to the table: " + Counted(count, "row differs", "rows differ"));
        for (const TRowDifference &difference : Check.Differences)
            line(RowPlace(difference.Row, n) + ": yours gives " + std::to_string(difference.Yours) +
                 ", the table says " + std::to_string(1 - difference.Yours));
    }

    const bool sums = Check.Form == TAnswerForm::afProductOfSums;
    std::string minimum;
    if (Check.HasMinimum) {
        minimum = Cost(Check.MinimumTerms, Check.MinimumLiterals);
        if (!Check.MinimumProven)
            minimum += " (not proven: no fewer than " + Counted(Check.MinimumLowerBound, "term", "terms") + ")";
    }
    if (Check.Form == TAnswerForm::afOther) {
        line("neither a sum of products nor a product of sums, so its terms are not checked" +
             (Check.HasMinimum ? "; the minimal sum of products: " + minimum : std::string()));
        return text;
    }
    line("yours: " + Cost(Check.Terms, Check.Literals) + (Check.HasMinimum ? "; the minimum: " + minimum : ""));

    const TResultForm form = sums ? TResultForm::rfProductOfSums : TResultForm::rfSumOfProducts;
    for (std::size_t i = 0; i < Check.Verdicts.size(); ++i) {
        const TTermVerdict &verdict = Check.Verdicts[i];
        std::vector<std::string> faults;
        if (verdict.CoversNothing)
            faults.push_back(sums ? "never 0" : "never 1");
        else if (verdict.WrongRow >= 0)
            faults.push_back(std::string(sums ? "not an implicate: it is 0 at " : "not an implicant: it covers ") +
                             RowPlace(verdict.WrongRow, n) + ", where the table says " + (sums ? "1" : "0"));
        else if (!verdict.Prime)
            faults.push_back("not prime: it grows into " +
                             (verdict.GrowsInto.Mask == 0 ? WriteExpression(nullptr, 0, n, form, !sums, Notation)
                                                          : WriteExpression(&verdict.GrowsInto, 1, n, form, true, Notation)));
        if (verdict.Redundant && !verdict.CoversNothing)
            faults.push_back(sums ? "redundant: the other terms give all the 0s it gives"
                                  : "redundant: the other terms cover all the 1s it covers");
        if (faults.empty())
            continue;
        std::string words = "term " + std::to_string(i + 1) + ", " +
                            std::string(Check.Text.substr(verdict.Begin, verdict.End - verdict.Begin)) + ": ";
        for (std::size_t f = 0; f < faults.size(); ++f)
            words += (f ? "; " : "") + faults[f];
        line(words);
    }
    return text;
}

}  // namespace core
