// The main window's result box beyond the buttons: its menu, the proven
// minimum searched off the window's thread, and Copy as in each notation.
//
// The box's text is only ever an expression (or, while a search runs, what
// the search has reached), so selecting and copying copies the expression
// alone. What kind of result it is and what it costs is said by the box's
// accessible description and its tooltip.
#include "UBoolean.h"

#include "ExpressionWriter.h"
#include "HardwareModule.h"
#include "TClipboard.h"
#include "Translate.h"
#include "TruthTable.h"

#include <algorithm>
#include <array>
#include <iterator>

using namespace forms;
using namespace core;

namespace {

// Text with its "%1" replaced by Value.
std::string Fill(std::string Text, const std::string &Value) {
    // Only the first "%1" is replaced, and a text without one comes back unchanged.
    const std::size_t at = Text.find("%1");
    if (at != std::string::npos)
        Text.replace(at, 2, Value);
    return Text;
}

std::string Counted(std::int64_t Count, const std::string &One, const std::string &Many) {
    // One is a whole phrase of its own, so a translation can word the singular freely. 1 gives "1
    // term", while 0 and 21 give "0 terms" and "21 terms".
    return Count == 1 ? One : Fill(Many, std::to_string(Count));
}

std::string TermsText(std::int64_t Count) {
    return Counted(Count, Tr("TFrmBoolean", "1 term"), Tr("TFrmBoolean", "%1 terms"));
}

std::string LiteralsText(std::int64_t Count) {
    return Counted(Count, Tr("TFrmBoolean", "1 literal"), Tr("TFrmBoolean", "%1 literals"));
}

std::string KindText(TResultForm Form) {
    return Form == TResultForm::rfSumOfProducts ? Tr("TFrmBoolean", "Minimal sum of products")
                                                : Tr("TFrmBoolean", "Minimal product of sums");
}

}  // namespace

std::string TFrmBoolean::PlainResultDescription() {
    return Tr("TFrmBoolean", "The last result: a sum of products or a product of sums, with / before a "
                             "complemented variable");
}

// Needs PopupMenu1 and MenuAboutLine from CreateMenu, and MemoResult already made. It also
// connects the search's two callbacks, so it has to run before the first search if that is to show
// anything.
void TFrmBoolean::CreateResultMenu() {
    const auto item = [](TPopupMenu &menu, const char *name, const std::string &caption, const char *shortCut,
                         TNotifyEvent onClick, TMenuItem *before = nullptr) {
        auto *menuItem = new TMenuItem(menu, name, before);
        menuItem->SetCaption(caption);
        if (*shortCut)
            menuItem->SetShortCut(shortCut);
        menuItem->OnClick = std::move(onClick);
        return menuItem;
    };
    // Both menus share these handlers, so an entry does the same wherever it is chosen.
    const auto minimalSop = [this] { ShowMinimal(TResultForm::rfSumOfProducts); };
    const auto minimalPos = [this] { ShowMinimal(TResultForm::rfProductOfSums); };

    // The form's menu: the shortcuts work anywhere in the window.
    item(*PopupMenu1, "MenuMinimalLine", "-", "", nullptr, MenuAboutLine);
    MenuMinimalSop = item(*PopupMenu1, "MenuMinimalSop", Tr("TFrmBoolean", "Minimal sum of products"), "Ctrl+M",
                          minimalSop, MenuAboutLine);
    MenuMinimalPos = item(*PopupMenu1, "MenuMinimalPos", Tr("TFrmBoolean", "Minimal product of sums"),
                          "Ctrl+Shift+M", minimalPos, MenuAboutLine);
    const auto showMap = [this] { ShowKarnaughMap(); };
    MenuKarnaugh = item(*PopupMenu1, "MenuKarnaugh", Tr("TFrmBoolean", "Karnaugh map..."), "Ctrl+K", showMap, MenuAboutLine);
    const auto showSteps = [this] { ShowSteps(); };
    MenuSteps = item(*PopupMenu1, "MenuSteps", Tr("TFrmBoolean", "Steps..."), "Ctrl+T", showSteps, MenuAboutLine);
    MenuFunction = item(*PopupMenu1, "MenuFunction", Tr("TFrmBoolean", "Function..."), "Ctrl+E",
                        [this] { ShowFunctionEntry(); }, MenuAboutLine);
    MenuCheckAnswer = item(*PopupMenu1, "MenuCheckAnswer", Tr("TFrmBoolean", "Check an answer..."), "Ctrl+Shift+E",
                           [this] { ShowAnswerCheck(); }, MenuAboutLine);

    // The box's menu shows the same shortcuts; the form's menu and the box
    // itself (Ctrl+C, Ctrl+A) are what answer them.
    PopupMemo = new TPopupMenu(*this, "PopupMemo", false);
    MemoCopy = item(*PopupMemo, "MemoCopy", Tr("TFrmBoolean", "Copy"), "Ctrl+C", [this] { MemoResult->CopySelection(); });
    MemoSelectAll =
        item(*PopupMemo, "MemoSelectAll", Tr("TFrmBoolean", "Select All"), "Ctrl+A", [this] { MemoResult->SelectAll(); });
    item(*PopupMemo, "MemoMinimalLine", "-", "", nullptr);
    MemoMinimalSop = item(*PopupMemo, "MemoMinimalSop", Tr("TFrmBoolean", "Minimal sum of products"), "Ctrl+M", minimalSop);
    MemoMinimalPos =
        item(*PopupMemo, "MemoMinimalPos", Tr("TFrmBoolean", "Minimal product of sums"), "Ctrl+Shift+M", minimalPos);
    MemoKarnaugh = item(*PopupMemo, "MemoKarnaugh", Tr("TFrmBoolean", "Karnaugh map..."), "Ctrl+K", showMap);
    MemoSteps = item(*PopupMemo, "MemoSteps", Tr("TFrmBoolean", "Steps..."), "Ctrl+T", showSteps);
    MemoCopyAsLine = item(*PopupMemo, "MemoCopyAsLine", "-", "", nullptr);
    MemoCopyAs = item(*PopupMemo, "MemoCopyAs", Tr("TFrmBoolean", "Copy as"), "", nullptr);

    PopupCopyAs = new TPopupMenu(*this, "PopupCopyAs", false);
    const std::array<std::pair<TNotation, std::string>, 7> notations = {{
        {TNotation::nPlain, Tr("TFrmBoolean", "Plain text")},
        {TNotation::nUnicode, Tr("TFrmBoolean", "Unicode")},
        {TNotation::nLatex, Tr("TFrmBoolean", "LaTeX")},
        {TNotation::nC, Tr("TFrmBoolean", "C")},
        {TNotation::nPython, Tr("TFrmBoolean", "Python")},
        {TNotation::nVerilog, Tr("TFrmBoolean", "Verilog")},
        {TNotation::nVhdl, Tr("TFrmBoolean", "VHDL")},
    }};
    // The entries and FCopyAsCaptions are filled in step, so one index serves both.
    // ShowResultCurrency relies on that.
    for (const auto &[notation, caption] : notations) {
        const std::string name = std::string("CopyAs_") + NotationName(notation);
        // The handler keeps its own copy of the notation, since the array it comes from is gone
        // when this method returns.
        item(*PopupCopyAs, name.c_str(), caption, "", [this, notation = notation] { CopyResultAs(notation); });
        // The bare caption is kept because the entry's own caption may later carry the note about
        // an earlier table.
        FCopyAsCaptions.push_back(caption);
    }
    MemoCopyAs->SetSubMenu(PopupCopyAs);
    // Disabled until ShowBox is given a box that holds a result.
    MemoCopyAs->SetEnabled(false);

    // Worked out each time the menu opens, so changes of the selection need not be followed in
    // between.
    PopupMemo->OnPopup = [this] {
        MemoCopy->SetEnabled(MemoResult->HasSelection());
        MemoSelectAll->SetEnabled(!MemoResult->Text().empty());
    };
    MemoResult->SetPopupMenu(PopupMemo);

    FSearch.OnProgress = [this] { SearchProgressed(); };
    // False because this search ended by itself. SearchTableChanged passes true for one that an
    // edit stopped.
    FSearch.OnFinished = [this](const TMinimalResult &Result) { ShowSearchResult(Result, false); };
}

TFrmBoolean::~TFrmBoolean() {
    // The callbacks are removed before the search is stopped, so that none of them can reach a
    // form that is being destroyed.
    FSearch.OnProgress = nullptr;
    FSearch.OnFinished = nullptr;
    StopSearch();
}

void TFrmBoolean::ShowBox(const TBoxState &Box) {
    // Stored first, because ShowResultCurrency reads the description and the result from FBox.
    FBox = Box;
    MemoResult->SetText(Box.Text);
    MemoCopyAs->SetEnabled(Box.Result.has_value());
    ShowResultCurrency();
}

// The text stays as it was shown; what is said about it follows the table.
void TFrmBoolean::ShowResultCurrency() {
    // The whole state is compared, not a flag set by edits. Setting a cell to ? marks the result
    // as earlier, and undoing that makes it current again. A box without a result, as during a
    // search, is never called earlier.
    const bool earlier = FBox.Result && FBox.Result->Table != State();
    // Most edits change neither: the menu and the box are left alone.
    if (FCurrencyShown && FCurrencyShown->first == FBox.Description && FCurrencyShown->second == earlier)
        return;
    FCurrencyShown = {FBox.Description, earlier};
    const std::string note = Tr("TFrmBoolean", "This is the result of an earlier table: the table has changed since.");
    // A button's result has an empty description: screen readers then get the plain wording, and
    // the tooltip stays empty unless the note is added.
    std::string description = FBox.Description.empty() ? PlainResultDescription() : FBox.Description;
    std::string hint = FBox.Description;
    if (earlier) {
        description += ". " + note;
        hint = hint.empty() ? note : hint + "\n" + note;
    }
    MemoResult->SetAccessibleDescription(description);
    MemoResult->SetHint(hint);
    for (int i = 0; i < PopupCopyAs->Count() && i < static_cast<int>(FCopyAsCaptions.size()); ++i) {
        const std::string &caption = FCopyAsCaptions[static_cast<std::size_t>(i)];
        // Built from the bare caption each time, so the note is never added twice and goes away
        // when the result is current again.
        PopupCopyAs->Items(i)->SetCaption(earlier ? caption + " " + Tr("TFrmBoolean", "(of an earlier table)") : caption);
    }
}

// Terms, TermCount and ResultText must still hold the core's result for Form when this is called.
// They are copied into the box, so a later run of the core does not alter what Copy as writes.
void TFrmBoolean::ShowButtonResult(TResultForm Form) {
    StopSearch();
    TShownResult result;
    result.Terms.assign(Terms, Terms + TermCount);
    result.NumVars = FNumVars;
    result.Form = Form;
    // With no terms the result is a constant, and this tells whether it is 1 or 0.
    result.ConstantOne = HasOne(Table, FNumVars);
    result.Table = State();
    ShowBox({ResultText, "", std::move(result)});
}

void TFrmBoolean::ShowMinimal(TResultForm Form) {
    // A search dropped for this one leaves the box as it was before it.
    if (!Searching())
        FBoxBefore = FBox;
    StopSearch();
    // Kept because the result belongs to the table the search began with. When an edit stops the
    // search, State() already gives the changed table.
    FSearchTable = State();
    FSearch.Start(Table, FNumVars, Form, FMinimalBudget);
    const std::string searching = KindText(Form) + ": " + Tr("TFrmBoolean", "searching");
    // The line serves as both text and description. Having no result disables Copy as until the
    // search ends.
    ShowBox({searching, searching, std::nullopt});
}

void TFrmBoolean::SearchProgressed() {
    const TMinimalProgress progress = FSearch.Progress();
    // A negative count means that no cover is found yet, so the box keeps its first "searching"
    // line.
    if (progress.BestTerms < 0)
        return;
    // "Minimal sum of products: 21 terms found, at least 19; searching"
    std::string text = KindText(FSearch.Form()) + ": " +
                       Fill(Tr("TFrmBoolean", "%1 found"), TermsText(progress.BestTerms)) + ", " +
                       Fill(Tr("TFrmBoolean", "at least %1"), std::to_string(progress.LowerBound)) + "; " +
                       Tr("TFrmBoolean", "searching");
    // Progress that gives the same line leaves the box alone.
    if (text != FBox.Text)
        ShowBox({text, text, std::nullopt});
}

// "Minimal sum of products: 4 terms, 8 literals, proven; 3 minimal solutions"
void TFrmBoolean::ShowSearchResult(const TMinimalResult &Result, bool StoppedByEdit) {
    TShownResult shown;
    shown.Terms = Result.Terms;
    shown.NumVars = FSearch.NumVars();
    shown.Form = FSearch.Form();
    shown.ConstantOne = HasOne(FSearch.Cells().data(), shown.NumVars);
    shown.Minimal = true;
    shown.Table = FSearchTable;
    const int terms = static_cast<int>(Result.Terms.size());

    std::string description = KindText(shown.Form);
    // A search that had its proof before the edit is described as proven, without the remark.
    if (StoppedByEdit && !Result.Proven)
        description += " (" + Tr("TFrmBoolean", "search stopped by an edit; the best found for the table before it") + ")";
    description += ": ";
    // No terms means a constant, which is named in place of the counts. The number of solutions is
    // left out for it too.
    if (terms == 0)
        description += Fill(Tr("TFrmBoolean", "the constant %1"), shown.ConstantOne ? "1" : "0");
    else
        description += TermsText(terms) + ", " + LiteralsText(Result.Literals);
    if (Result.Proven) {
        description += ", " + Tr("TFrmBoolean", "proven");
        if (terms > 0) {
            description += "; ";
            // The count has a limit, so beyond MaxSolutions only "more than" that number can be
            // said.
            if (Result.MoreSolutions)
                description += Fill(Tr("TFrmBoolean", "more than %1 minimal solutions"),
                                    std::to_string(TExactMinimizer::MaxSolutions));
            else
                description += Counted(Result.Solutions, Tr("TFrmBoolean", "1 minimal solution"),
                                       Tr("TFrmBoolean", "%1 minimal solutions"));
        }
    } else {
        // Says how far the proof got: with 21 terms found and a bound of 19, the text ends "not
        // proven, at least 19 terms".
        description += ", " + Tr("TFrmBoolean", "not proven") + ", " +
                       Fill(Tr("TFrmBoolean", "at least %1"), TermsText(Result.LowerBound));
    }
    const std::string text =
        WriteExpression(shown.Terms, shown.NumVars, shown.Form, shown.ConstantOne, TNotation::nPlain);
    // After an edit the stored table differs from the present one, so ShowBox adds the note about
    // an earlier table by itself.
    ShowBox({text, description, std::move(shown)});
}

// "Minimal sum of products: 4 terms, 8 literals, proven; solution 2 of 3"
void TFrmBoolean::ShowSolution(const windows::TChosenSolution &Solution) {
    StopSearch();
    TShownResult shown;
    shown.Terms = Solution.Terms;
    shown.NumVars = FNumVars;
    shown.Form = Solution.Form;
    shown.ConstantOne = HasOne(Table, FNumVars);
    shown.Minimal = true;
    shown.Table = State();
    std::string description = KindText(shown.Form) + ": " + TermsText(static_cast<std::int64_t>(shown.Terms.size())) +
                              ", " + LiteralsText(Solution.Literals) + ", " +
                              (Solution.Proven ? Tr("TFrmBoolean", "proven") : Tr("TFrmBoolean", "not proven")) + "; ";
    // With More set, Count is only what was counted so far, and the text says "more than" it.
    const std::string of = Solution.More ? Fill(Tr("TFrmBoolean", "more than %1"), std::to_string(Solution.Count))
                                   : std::to_string(Solution.Count);
    // The two places are filled separately because Fill knows only "%1", and a translation may put
    // them in either order. Index counts from 0, so 1 becomes "solution 2".
    std::string said = Tr("TFrmBoolean", "solution %1 of %2");
    if (const std::size_t at = said.find("%1"); at != std::string::npos)
        said.replace(at, 2, std::to_string(Solution.Index + 1));
    if (const std::size_t at = said.find("%2"); at != std::string::npos)
        said.replace(at, 2, of);
    description += said;
    const std::string text =
        WriteExpression(shown.Terms, shown.NumVars, shown.Form, shown.ConstantOne, TNotation::nPlain);
    const windows::TResultKind kind{shown.Form, true};
    // Copied before shown is moved into the box, because the map needs the terms afterwards.
    const std::vector<TTerm> terms = shown.Terms;
    ShowBox({text, description, std::move(shown)});
    // Only a map that has been opened is updated. Choosing a solution does not open one.
    if (FrmKarnaugh)
        FrmKarnaugh->ShowCover(kind, terms);
}

// Drops the best cover that Stop returns. SearchTableChanged calls FSearch.Stop itself because it
// needs that cover.
void TFrmBoolean::StopSearch() { FSearch.Stop(); }

// The box keeps what the search reached: its best cover, marked as stopped
// and as the previous table's; before any cover, what the box showed before.
void TFrmBoolean::SearchTableChanged() {
    if (!Searching())
        return;
    // Asked while the search is still there, since it decides whether the cover returned by Stop
    // is worth showing.
    const bool found = FSearch.Progress().BestTerms >= 0;
    const TMinimalResult best = FSearch.Stop();
    if (found)
        ShowSearchResult(best, true);
    else
        ShowBox(FBoxBefore);
}

void TFrmBoolean::CopyResultAs(TNotation Notation) {
    // Without a result the clipboard keeps what it held.
    if (!FBox.Result)
        return;
    // The terms, form and number of variables all come from the stored result, so a result of a
    // three-variable table is still written with three after N has changed.
    const TShownResult &r = *FBox.Result;
    if (!IsHardwareNotation(Notation)) {
        Clipboard()->SetAsText(WriteExpression(r.Terms, r.NumVars, r.Form, r.ConstantOne, Notation));
        return;
    }
    // A whole module, inputs a, b, ... and the one output y, ready to compile.
    TModule module;
    module.NumInputs = r.NumVars;
    module.Form = r.Form;
    // ConstantOne goes along with the terms because an empty list alone does not say whether y is
    // 0 or 1.
    module.Outputs.push_back({"y", r.Terms, r.ConstantOne});
    Clipboard()->SetAsText(WriteModule(module, Notation));
}
