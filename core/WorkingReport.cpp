/*
 * Turns a finished working into a report document, and that document into text in a chosen format.
 * It runs no minimisation: the terms, the order of steps and the costs are read from the working,
 * and only small things are derived here, such as how many primes cover a row. The builder adds
 * the sections to one shared document in reading order: function, primes, chart, then the greedy
 * pass or the exact search, then the result. Prime indices tie the sections together, since each
 * one names a prime through the same one-based label and looks its term up in the same list.
 */
#include "WorkingReport.h"

#include "Notation.h"
#include "TruthTable.h"

#include <algorithm>

namespace core {

namespace {

using TKind = TReduction::TKind;

// Good for one Build: the sections append to doc, and Build moves it out at the end. The working
// is held by reference, so it must outlive the builder.
class TBuilder {
public:
    // Inside the initialisers w is the parameter, which hides the member of that name, so pos
    // doesn't depend on the member being set first.
    explicit TBuilder(const TWorking &w) : w(w), pos(w.Form == TResultForm::rfProductOfSums) {}

    // Function always comes first and Result last; what lies between depends on the working. The
    // call Primes() without arguments writes a section, while Primes(list) only returns text.
    TReportDocument Build() {
        // Gives, for example, "Minimal sum of products: the working" for the exact search and "Sum
        // of products as the buttons give it: the working" for the greedy one.
        doc.Title = std::string(w.Kind == TWorkingKind::wkMinimal ? (pos ? "Minimal product of sums" : "Minimal sum of products")
                                                                  : (pos ? "Product of sums" : "Sum of products")) +
                    (w.Kind == TWorkingKind::wkMinimal ? "" : " as the buttons give it") + ": the working";
        Function();
        // A constant without primes has nothing to list or chart. A constant can still have
        // primes, for instance where don't-cares combine though no row needs covering, and then
        // they are listed below.
        if (w.Constant && w.Primes.empty()) {
            Result();
            // doc is a member, so a plain return would copy it; the explicit move hands its
            // contents over.
            return std::move(doc);
        }
        Primes();
        // Without a row to cover, the chart and the pass over it would be empty.
        if (!w.Rows.empty()) {
            Chart();
            if (w.Kind == TWorkingKind::wkGreedy)
                Greedy();
            else
                Exact();
        }
        Result();
        return std::move(doc);
    }

private:
    // ---- pieces of text ----

    std::string Letters() const {
        // The last letter is counted from 'a': at 3 variables 'a' + 3 - 1 is 'c', giving "a to c".
        // One variable gets no range.
        return w.NumVars == 1 ? "a" : std::string("a to ") + static_cast<char>('a' + w.NumVars - 1);
    }
    std::string Binary(int row) const { return BinaryText(static_cast<std::uint32_t>(row), w.NumVars); }
    // "5 (101)"
    TRun Row(int row) const { return {Words(std::to_string(row) + " ("), Code(Binary(row)), Words(")")}; }
    // Joins as "0, 2, 5". An empty list gives an empty string, so a caller that wants a word such
    // as "none" must test for it first.
    static std::string Numbers(const std::vector<int> &rows) {
        std::string text;
        for (const int row : rows)
            text += (text.empty() ? "" : ", ") + std::to_string(row);
        return text;
    }
    std::string Primes(const std::vector<int> &primes) const {
        std::string text;
        for (const int p : primes)
            text += (text.empty() ? "" : ", ") + PrimeName(p);
        return text;
    }
    // The plain form is the text stored with the prime, while the LaTeX form is written anew from
    // the term. The false is the value for an empty list of terms and has no effect here, as the
    // list holds one.
    TSpan Term(int prime) const {
        const TTerm &t = w.Primes[prime].Term;
        return Math(w.Primes[prime].Text, WriteExpression(&t, 1, w.NumVars, w.Form, false, TNotation::nLatex));
    }
    // An empty list is valid: the writers then produce a constant, and ConstantOne tells them
    // whether it is 1 or 0.
    TSpan Expression(const std::vector<int> &primes) const {
        std::vector<TTerm> terms;
        for (const int p : primes)
            terms.push_back(w.Primes[p].Term);
        return Math(WriteExpression(terms, w.NumVars, w.Form, w.ConstantOne, TNotation::nPlain),
                    WriteExpression(terms, w.NumVars, w.Form, w.ConstantOne, TNotation::nLatex));
    }
    // "P3 = ab"
    TRun Named(int prime) const { return {Words(PrimeName(prime) + " = "), Term(prime)}; }
    static void Append(TRun &run, const TRun &more) { run.insert(run.end(), more.begin(), more.end()); }
    static TReportCell Cell(std::string text, bool strong = false) { return {{Words(std::move(text))}, {}, strong}; }
    static TReportCell Cell(TRun run, bool strong = false) { return {std::move(run), {}, strong}; }
    // Only a count of exactly 1 takes the singular, so zero reads "0 terms".
    std::string Plural(std::int64_t count, const char *one, const char *many) const {
        return std::to_string(count) + " " + (count == 1 ? one : many);
    }
    // In a product of sums each prime is written as a sum, hence the other word. Callers pass
    // c_str() of this temporary to Plural; that holds because the temporary lives to the end of
    // the full expression and Plural copies the text into its result.
    std::string TermWord() const { return pos ? "sum" : "term"; }

    // ---- sections ----

    void Function() {
        doc.Heading(1, "The function");
        std::string column;
        // Whatever is neither true nor false prints as '?', since a table may hold values above 2
        // for a don't-care.
        for (const std::uint8_t cell : w.Cells)
            column += cell == cvTrue ? '1' : cell == cvFalse ? '0' : '?';
        // In groups of 8 rows, so that a long column wraps.
        TRun text = {Words(Plural(w.NumVars, "variable", "variables") + ", " + Letters() + " (" +
                           (w.NumVars == 1 ? "the" : "a is the most significant") +
                           " bit of the row number). The output column, row 0 first: ")};
        // At 4 variables the 16 characters become two code spans of 8 with an ordinary space
        // between them. At 1 variable there are only 2 characters, and substr stops at the end of
        // the string.
        for (std::size_t at = 0; at < column.size(); at += 8) {
            if (at > 0)
                text.push_back(Words(" "));
            text.push_back(Code(column.substr(at, 8)));
        }
        text.push_back(Words("."));
        doc.Paragraph(std::move(text));
        if (pos)
            doc.Paragraph({Words("A product of sums covers the 0 cells: each sum is 0 on exactly the cells of "
                                 "a product term of the inverted table, so the working is that of the inverted "
                                 "table's sum of products, each term then written as a sum.")});
        // The list uses the usual notation, m(...) for the rows that are 1 and M(...) for the rows
        // that are 0. Both hold row numbers of the table as given, not of an inverted copy.
        const std::string which = pos ? "the 0 cells" : "the 1 cells";
        doc.Paragraph({Words("Rows to cover, " + which + ": " + (pos ? "M(" : "m(") + Numbers(w.Rows) + ").")});
        doc.Paragraph({Words(w.DontCares.empty()
                                 ? std::string("No don't-cares.")
                                 : "Don't-cares, which a " + TermWord() + " may cover or leave: d(" +
                                       Numbers(w.DontCares) + ").")});
        // The value is read from the result text, so this sentence agrees with the result section.
        // A constant 1 means that no cell is 0 and a constant 0 that no cell is 1; don't-cares may
        // be present in both cases.
        if (w.Constant) {
            const bool one = w.ResultText == "1";
            doc.Paragraph({Words(std::string("The function is the constant ") + (one ? "1" : "0") + ": no cell is " +
                                 (one ? "0" : "1") + ", so no " + TermWord() + " is needed.")});
        }
    }

    // The table follows the order of the prime list, because a prime's position there is its label
    // everywhere else in the report.
    void Primes() {
        doc.Heading(1, "Prime implicants");
        if (w.HasCombinationTable)
            Combination();
        else
            doc.Paragraph({Words("At " + std::to_string(w.NumVars) +
                                 " variables the combination table is left out: it would hold thousands of "
                                 "implicants (up to 3^N - 1 = " + std::to_string(Power3(w.NumVars) - 1) +
                                 "). The prime implicants alone follow, as the program finds them: fewer "
                                 "literals first, then by their variables.")});
        doc.Paragraph({Words(Plural(static_cast<std::int64_t>(w.Primes.size()), "prime implicant", "prime implicants") +
                             (pos ? " of the inverted table, each written as the sum it stands for:" : ":"))});
        TReportTable table;
        // One letter for each column, so a new column needs a change here, in the heads and in the
        // cells of each row.
        table.Align = "llcrp";
        for (const char *head : {"Prime", "Term", "Pattern", "Literals", "Rows covered (don't-cares used)"})
            table.Header.push_back(Cell(head));
        // The last cell puts the don't-cares in parentheses: a prime over rows 1 and 3 and
        // don't-care 5 shows "1, 3 (5)". A prime that covers don't-cares alone shows "none (5)".
        for (std::size_t i = 0; i < w.Primes.size(); ++i) {
            const TWorkingPrime &p = w.Primes[i];
            table.Rows.push_back({Cell(PrimeName(static_cast<int>(i))),
                                  Cell(TRun{Term(static_cast<int>(i))}),
                                  Cell(TRun{Code(PatternText(p.Term, w.NumVars))}),
                                  Cell(std::to_string(p.Literals)),
                                  Cell((p.Rows.empty() ? std::string("none") : Numbers(p.Rows)) +
                                       (p.DontCares.empty() ? "" : " (" + Numbers(p.DontCares) + ")"))});
        }
        doc.Table(std::move(table));
    }

    // Each variable of a term is 1, 0 or left out, which makes 3^N patterns. The text above prints
    // one less: 2186 at 7 variables, 6560 at 8.
    static int Power3(int n) {
        int p = 1;
        for (int i = 0; i < n; ++i)
            p *= 3;
        return p;
    }

    void Combination() {
        doc.Heading(2, "The combination table");
        doc.Paragraph({Words("Column 0 holds the cells that are not to be left out (the rows to cover and the "
                             "don't-cares), grouped by their number of 1s. Two entries of neighbouring groups "
                             "that differ in one variable combine into an entry of the next column with that "
                             "variable left out (a dash in its pattern). An entry that combines with none is a "
                             "prime implicant.")});
        for (std::size_t k = 0; k < w.Columns.size(); ++k) {
            const TCombinationColumn &column = w.Columns[k];
            doc.Heading(2, "Column " + std::to_string(k) +
                               (k == 0 ? ": the cells" : ": " + Plural(static_cast<std::int64_t>(k), "variable", "variables") + " left out"));
            // Each entry's sources: the pairs of the column before it.
            std::vector<std::string> from(column.Implicants.size());
            // The pairs are stored with the column they come from, so an entry's sources are found
            // in the column before. First and Second index that column, Into indexes this one.
            if (k > 0) {
                const TCombinationColumn &before = w.Columns[k - 1];
                // Several pairs may lead to one entry, so the texts are joined. For instance 1--
                // comes from 10- with 11- and also from 1-0 with 1-1, and its cell then lists both
                // pairs.
                for (const TCombination &c : before.Combinations) {
                    std::string &text = from[c.Into];
                    text += (text.empty() ? "" : ", ") + PatternText(before.Implicants[c.First].Term, w.NumVars) +
                            " + " + PatternText(before.Implicants[c.Second].Term, w.NumVars);
                }
            }
            TReportTable table;
            table.Align = k == 0 ? "rplll" : "rplpl";
            for (const char *head : {"Group", "Rows", "Pattern"})
                table.Header.push_back(Cell(head));
            if (k > 0)
                table.Header.push_back(Cell("Combined from"));
            table.Header.push_back(Cell("Status"));
            // The group number is written only where it changes, which relies on the entries being
            // sorted by their number of 1s. As no count is -1, the first entry shows its group,
            // even group 0.
            int lastGroup = -1;
            for (std::size_t i = 0; i < column.Implicants.size(); ++i) {
                const TImplicant &imp = column.Implicants[i];
                std::vector<TReportCell> row;
                row.push_back(Cell(imp.Ones == lastGroup ? "" : std::to_string(imp.Ones)));
                lastGroup = imp.Ones;
                std::string rows = Numbers(RowsOf(imp.Term, w.NumVars));
                // In column 0 no variable is free, so the term's Value is the row number itself
                // and can index the cells. Later entries span several rows, where one mark would
                // not say which row is meant.
                if (k == 0 && w.Cells[imp.Term.Value] >= cvDontCare)
                    rows += " (don't-care)";
                row.push_back(Cell(rows));
                row.push_back(Cell(TRun{Code(PatternText(imp.Term, w.NumVars))}));
                if (k > 0)
                    row.push_back(Cell(from[i]));
                // Combined must be tested first: a combined entry has prime index -1, which
                // PrimeName would turn into "P0".
                row.push_back(imp.Combined ? Cell("combined") : Cell("prime " + PrimeName(imp.Prime), true));
                table.Rows.push_back(std::move(row));
            }
            doc.Table(std::move(table));
        }
    }

    // Shows the chart in one of two layouts, depending on how many primes cover a row, then lists
    // the essential primes. Both layouts take their bold marks from the same two flag lists.
    void Chart() {
        doc.Heading(1, "The prime chart");
        // Indexed by table row number, so it has 2^N entries. Only rows to cover are counted, as a
        // prime keeps its don't-cares in a separate list; those entries stay 0.
        std::vector<int> coverCount(1 << w.NumVars, 0);
        for (const int p : w.ChartPrimes) {
            for (const int row : w.Primes[p].Rows)
                ++coverCount[row];
        }
        std::vector<bool> essential(w.Primes.size(), false), essentialRow(1 << w.NumVars, false);
        for (const TEssentialPrime &e : w.Essentials)
            essential[e.Prime] = true;
        // A row covered exactly once makes its prime essential. Several rows may do so for the
        // same prime, and all of them are in bold here, while the list of essentials names only
        // the lowest.
        for (const int row : w.Rows)
            essentialRow[row] = coverCount[row] == 1;
        const int columns = static_cast<int>(w.ChartPrimes.size());
        if (columns <= MaxChartMatrixColumns) {
            doc.Paragraph({Words("Rows: the cells to cover. Columns: the primes that cover one of them. A mark "
                                 "says the prime covers the row; a circled mark that no other prime does, which "
                                 "makes that prime essential. Essential primes and the rows that make them so are "
                                 "in bold.")});
            // Splits a wide chart into tables side by side in the primes, each repeating every
            // row. With a block of 10, say, 23 primes would give tables of 10, 10 and 3 columns.
            for (int first = 0; first < columns; first += ChartBlockColumns) {
                const int last = std::min(columns, first + ChartBlockColumns);
                TReportTable table;
                table.Align = "rl";
                // The second head names the variables in the order of the binary digits: "a..c" at
                // 3 variables, just "a" at 1.
                table.Header = {Cell("Row"), Cell(std::string(1, 'a') + (w.NumVars > 1 ? std::string("..") + static_cast<char>('a' + w.NumVars - 1) : ""))};
                for (int c = first; c < last; ++c) {
                    table.Header.push_back(Cell(PrimeName(w.ChartPrimes[c]), essential[w.ChartPrimes[c]]));
                    table.Align += 'c';
                }
                for (const int row : w.Rows) {
                    std::vector<TReportCell> line = {Cell(std::to_string(row), essentialRow[row]),
                                                     Cell(TRun{Code(Binary(row))})};
                    for (int c = first; c < last; ++c) {
                        // The binary search needs the rows of a prime in ascending order, which
                        // the working guarantees.
                        const std::vector<int> &rows = w.Primes[w.ChartPrimes[c]].Rows;
                        TReportCell mark;
                        // In a row covered once, the single mark found is the essential one, so
                        // the row's flag is enough to choose the circled mark.
                        if (std::binary_search(rows.begin(), rows.end(), row))
                            mark.Mark = essentialRow[row] ? TReportCell::TMark::mkEssential : TReportCell::TMark::mkCover;
                        line.push_back(mark);
                    }
                    table.Rows.push_back(std::move(line));
                }
                doc.Table(std::move(table));
            }
        } else {
            doc.Paragraph({Words(std::to_string(columns) + " primes cover a row: too many columns for a chart of "
                                 "marks to read, so each row to cover lists the primes that cover it. A row with "
                                 "one prime makes that prime essential (in bold).")});
            TReportTable table;
            table.Align = "rlrp";
            table.Header = {Cell("Row"), Cell("Binary"), Cell("Primes"), Cell("Covered by")};
            // The chart turned into lists: for each row, the primes whose rows contain it, in
            // chart order. When only one is found, both the row number and that prime's name are
            // in bold.
            for (const int row : w.Rows) {
                std::vector<int> by;
                for (const int p : w.ChartPrimes) {
                    const std::vector<int> &rows = w.Primes[p].Rows;
                    if (std::binary_search(rows.begin(), rows.end(), row))
                        by.push_back(p);
                }
                table.Rows.push_back({Cell(std::to_string(row), essentialRow[row]), Cell(TRun{Code(Binary(row))}),
                                      Cell(std::to_string(by.size())), Cell(Primes(by), essentialRow[row])});
            }
            doc.Table(std::move(table));
        }

        doc.Heading(2, "Essential primes");
        if (w.Essentials.empty()) {
            doc.Paragraph({Words("No prime is essential: every row to cover has two primes or more.")});
            return;
        }
        // The row given for each prime is the proof that it can't be left out, since no other
        // prime covers that row.
        doc.Paragraph({Words("A prime that alone covers some row is in every cover:")});
        std::vector<TRun> items;
        for (const TEssentialPrime &e : w.Essentials) {
            TRun item = Named(e.Prime);
            item.push_back(Words(": only it covers row "));
            Append(item, Row(e.Row));
            items.push_back(std::move(item));
        }
        doc.List(std::move(items));
    }

    // Retells the recorded trials without repeating the decisions. Suppose P1 covers rows 1 and 3,
    // P2 rows 3 and 7, and P3 rows 6 and 7. P3 is tried first and kept for row 6; P2 is dropped
    // with "rows covered: 3 by P1, 7 by P3"; P1 is kept for row 1.
    void Greedy() {
        doc.Heading(1, "The greedy pass");
        doc.Paragraph({Words("The program starts from every prime and tries them from the last found to the "
                             "first. A prime is dropped when each row it covers is also covered by another " +
                             TermWord() + " still in the list (an earlier prime, or a later one that was kept); "
                             "otherwise it is kept for a row only it covers among them.")});
        TReportTable table;
        table.Align = "rlllp";
        table.Header = {Cell("Step"), Cell("Prime"), Cell("Term"), Cell("Decision"), Cell("Why")};
        int step = 0;
        for (const TGreedyTrial &trial : w.Trials) {
            std::vector<TReportCell> line = {Cell(std::to_string(++step)), Cell(PrimeName(trial.Prime)),
                                             Cell(TRun{Term(trial.Prime)})};
            if (trial.Kept) {
                line.push_back(Cell("kept", true));
                TRun why = {Words("only it covers row ")};
                Append(why, Row(trial.OnlyRow));
                line.push_back(Cell(why));
            } else {
                line.push_back(Cell("dropped"));
                std::string why;
                for (const TGreedyTrial::TCoveredRow &c : trial.CoveredBy)
                    why += (why.empty() ? "" : ", ") + std::to_string(c.Row) + " by " + PrimeName(c.By);
                // An empty reason on a dropped prime means it covers don't-cares alone, so there
                // was no row to find another term for.
                line.push_back(Cell(why.empty() ? "covers no row to cover" : "rows covered: " + why));
            }
            table.Rows.push_back(std::move(line));
        }
        doc.Table(std::move(table));
    }

    void Exact() {
        const TMinimalSteps &m = w.Minimal;
        doc.Heading(1, "The exact search");
        doc.Paragraph({Words("A minimal cover has the fewest " + TermWord() + "s, then the fewest literals. "
                             "First the chart is reduced; each reduction keeps every minimal cover:")});
        std::vector<TRun> items;
        // The order matters to the reader: "left" in each sentence means the chart after the steps
        // above it, and a step may be possible only because of an earlier one.
        for (const TReduction &r : m.Reductions) {
            TRun item;
            switch (r.Kind) {
            // Not the same as being essential in the chart above: a prime can become the only one
            // left for a row after others were dropped.
            case TKind::rkEssential:
                item = Named(r.Prime);
                item.push_back(Words(" is taken: it is the only prime left that covers row "));
                Append(item, Row(r.Row));
                break;
            case TKind::rkRowImplied:
                // By is the row that stays. If row 7 is left with P1 alone and row 3 with P1 and
                // P2, whatever covers row 7 also covers row 3, so row 3 needs no attention of its
                // own.
                item = {Words("Row ")};
                Append(item, Row(r.Row));
                item.push_back(Words(" is dropped: every prime left that covers row " + std::to_string(r.By) +
                                     " covers it too."));
                break;
            // The dominating prime has to be cheaper. With equal literals, swapping one for the
            // other could give another minimal cover, and dropping the prime would lose it from
            // the solutions.
            case TKind::rkPrimeDominated:
                item = Named(r.Prime);
                item.push_back(Words(" is dropped: " + PrimeName(r.By) + " covers every row left that it covers, "
                                     "with fewer literals."));
                break;
            case TKind::rkPrimeUnneeded:
                item = Named(r.Prime);
                item.push_back(Words(" is dropped: it covers no row left."));
                break;
            }
            items.push_back(std::move(item));
        }
        if (items.empty())
            doc.Paragraph({Words("No reduction applies.")});
        else
            doc.List(std::move(items));

        doc.Heading(2, "The cyclic core");
        if (!m.TakenPrimes.empty())
            doc.Paragraph({Words("Taken by the reductions: " + Primes(m.TakenPrimes) + ".")});
        // With an empty core the primes taken already cover everything. Otherwise the bound given
        // below is for the core rows only and doesn't count the primes taken.
        if (m.CoreRows.empty()) {
            doc.Paragraph({Words("No row is left: the primes taken are the minimum, and no search is needed.")});
        } else {
            doc.Paragraph({Words("Left to cover: " + Plural(static_cast<std::int64_t>(m.CoreRows.size()), "row", "rows") +
                                 " (" + Numbers(m.CoreRows) + "), by " +
                                 Plural(static_cast<std::int64_t>(m.CorePrimes.size()), "prime", "primes") + " (" +
                                 Primes(m.CorePrimes) + "). Before any branching a bound shows that these rows need "
                                 "at least " + Plural(m.CoreBound, TermWord().c_str(), (TermWord() + "s").c_str()) +
                                 ".")});
        }
        // Counted from the final result, so it includes the primes taken by the reductions as well
        // as those chosen in the core.
        const int terms = static_cast<int>(w.Result.size());
        // Only a proven search may claim the minimum. Without proof the text gives the best cover
        // found and the lower bound, and tells a cancelled search from one that used up its
        // budget.
        if (m.Proven) {
            doc.Paragraph({Words("A branch and bound search compared the covers of the core in " +
                                 Plural(m.Steps, "step", "steps") + ": none has fewer than " +
                                 Plural(terms, TermWord().c_str(), (TermWord() + "s").c_str()) + " in all, nor as "
                                 "many with fewer than " + Plural(w.ResultLiterals, "literal", "literals") +
                                 ". That is the minimum.")});
        } else {
            doc.Paragraph({Words(std::string("The search was ") + (m.Cancelled ? "stopped" : "out of its budget") +
                                 " after " + Plural(m.Steps, "step", "steps") + ", before its proof: the best cover "
                                 "found has " + Plural(terms, TermWord().c_str(), (TermWord() + "s").c_str()) +
                                 ", and no cover has fewer than " + std::to_string(m.LowerBound) + ".")});
        }

        doc.Heading(1, "Minimal solutions");
        // Without a proof a count would have no meaning, as a cheaper cover might still exist.
        if (!m.Proven) {
            doc.Paragraph({Words("Not counted: the minimum is not proven.")});
            return;
        }
        // MoreSolutions means that counting stopped at a limit, so the number is then a lower
        // limit and worded as "More than".
        const std::string count = m.MoreSolutions ? "More than " + std::to_string(m.SolutionCount) + " minimal solutions"
                                  : m.SolutionCount == 1 ? std::string("One minimal solution")
                                                         : std::to_string(m.SolutionCount) + " minimal solutions";
        // One cost serves for all solutions, because minimal covers share both the number of terms
        // and the number of literals. The list can be shorter than the total for two reasons:
        // there are more solutions than were counted, or listing them in order was cut short.
        // Either one adds "the first N follow", and only the second adds the closing sentence.
        doc.Paragraph({Words(count + ", each of " + Plural(terms, TermWord().c_str(), (TermWord() + "s").c_str()) +
                             " and " + Plural(w.ResultLiterals, "literal", "literals") +
                             (m.MoreSolutions || !m.AllListed
                                  ? (m.Solutions.size() == 1 ? std::string("; the first follows")
                                                             : "; the first " + std::to_string(m.Solutions.size()) +
                                                                   " follow")
                                  : std::string()) +
                             ". They are in the program's order (the first prime in which two differ belongs to the "
                             "earlier one); the first is the one the program shows." +
                             (m.AllListed ? std::string()
                                          : " Walking the covers in that order took longer than the rest of the "
                                            "search, so it stopped there; the count is complete."))});
        std::vector<TRun> solutions;
        // Solution 1 is marked as shown because the first cover in the tie-break order is the
        // result.
        for (std::size_t i = 0; i < m.Solutions.size(); ++i) {
            TRun item = {Words("Solution " + std::to_string(i + 1) + (i == 0 ? ", shown: " : ": ")),
                         Expression(m.Solutions[i]), Words(" (" + Primes(m.Solutions[i]) + ")")};
            solutions.push_back(std::move(item));
        }
        doc.List(std::move(solutions));
    }

    void Result() {
        doc.Heading(1, "Result");
        const int terms = static_cast<int>(w.Result.size());
        // For a constant the result list is empty, and the expression is then the bare 1 or 0
        // without a cost after it.
        TRun line = {Expression(w.Result)};
        if (terms > 0)
            line.push_back(Words(": " + Plural(terms, TermWord().c_str(), (TermWord() + "s").c_str()) + ", " +
                                 Plural(w.ResultLiterals, "literal", "literals") +
                                 (w.Kind == TWorkingKind::wkMinimal
                                      ? (w.Minimal.Proven ? ", proven minimal" : ", not proven minimal")
                                      : "") +
                                 "."));
        doc.Paragraph(std::move(line));
        if (w.NumVars > 6) {
            doc.Paragraph({Words("The Karnaugh map is left out beyond 6 variables.")});
            return;
        }
        // A constant gets the map with its cells but without loops or a legend.
        if (terms == 0) {
            doc.Paragraph({Words("The Karnaugh map (rows and columns in Gray order); a constant needs no loop.")});
            TReportMap map;
            map.NumVars = w.NumVars;
            map.Cells = w.Cells;
            doc.Map(std::move(map));
            return;
        }
        // The verb follows the number of terms: "the term shown loops the 1 cells", but "the terms
        // shown loop the 1 cells".
        doc.Paragraph({Words(std::string("On the Karnaugh map (rows and columns in Gray order), the ") +
                             (terms == 1 ? TermWord() : TermWord() + "s") + " shown loop" + (terms == 1 ? "s" : "") +
                             " the " + (pos ? "0" : "1") + " cells; a dash is a don't-care.")});
        std::vector<TRun> legend;
        // The loop number is the position in the result. The map below receives its loops from the
        // same list in the same order, and the legend matches only while both walk it alike.
        for (std::size_t i = 0; i < w.Result.size(); ++i)
            legend.push_back({Words("loop " + std::to_string(i + 1) + ": "), Term(w.Result[i]),
                              Words(" (" + PrimeName(w.Result[i]) + ")")});
        doc.List(std::move(legend));
        TReportMap map;
        map.NumVars = w.NumVars;
        map.Cells = w.Cells;
        // The loops take the product terms, not the sums written for them. For a product of sums
        // those terms lie on the 0 cells, so they fit the map, which shows the cells as given.
        for (const int p : w.Result)
            map.Loops.push_back(w.Primes[p].Term);
        doc.Map(std::move(map));
    }

    const TWorking &w;
    const bool pos;
    TReportDocument doc;
};

}  // namespace

// Indices start at 0 and labels at 1, so prime 0 is "P1".
std::string PrimeName(int Prime) { return "P" + std::to_string(Prime + 1); }

// The temporary builder lives until the end of this statement, and the document is moved out of it
// before then.
TReportDocument WorkingDocument(const TWorking &Working) { return TBuilder(Working).Build(); }

std::string WriteWorkingReport(const TWorking &Working, TReportFormat Format) {
    return WriteReport(WorkingDocument(Working), Format);
}

}  // namespace core
