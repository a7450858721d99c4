/*
 * Draws the truth table as a Karnaugh map, takes edits on its cells and shows the loops,
 * expression and cost of a simplified result. TableChanged leads to Recompute, which gets a first
 * cover from Simplify, has RestartSearch arm a timer and ends in ChooseLoops and ShowResult. A
 * worker thread then looks for the minimal cover in its own copy of the cells; TimerSearchTimer
 * polls it on the window's thread and passes better covers to ChooseLoops. Both paint boxes draw
 * from FLoops and share one highlighted term. Cell edits go out through OnEditCell, so
 * TableChanged has to be called once the table has changed.
 */
#include "UKarnaugh.h"

#include "ExactMinimizer.h"
#include "ExpressionWriter.h"
#include "TSaveDialog.h"
#include "Translate.h"
#include "TruthTable.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <thread>

using namespace forms;
using namespace core;

namespace {

// The window's texts, in one place.
namespace Text {
// These are functions, not constants, so Tr runs at each use and not during static initialisation.
std::string Caption() { return Tr("TFrmKarnaugh", "Karnaugh map"); }
std::string SumOfProducts() { return Tr("TFrmKarnaugh", "Sum of products: loops of 1s"); }
std::string ProductOfSums() { return Tr("TFrmKarnaugh", "Product of sums: loops of 0s"); }
std::string AsTheButtons() { return Tr("TFrmKarnaugh", "As the buttons give it"); }
std::string Minimal() { return Tr("TFrmKarnaugh", "Minimal"); }
std::string RowNumbers() { return Tr("TFrmKarnaugh", "Row numbers"); }
std::string Save() { return Tr("TFrmKarnaugh", "Save..."); }
std::string Copy() { return Tr("TFrmKarnaugh", "Copy"); }
std::string SaveTitle() { return Tr("TFrmKarnaugh", "Save the map"); }
std::string SaveFilter() { return Tr("TFrmKarnaugh", "SVG picture (*.svg);;PNG image (*.png)"); }
std::string SaveName() { return Tr("TFrmKarnaugh", "karnaugh-map.svg"); }
std::string CouldNotWrite() { return Tr("TFrmKarnaugh", "Could not write "); }
std::string Saved() { return Tr("TFrmKarnaugh", "Saved "); }
std::string Copied() { return Tr("TFrmKarnaugh", "The map is on the clipboard as an image."); }
// The cost and status lines are glued together from pieces, so the spaces at their ends are part
// of the text and a translation has to keep them: "as the buttons: " is followed directly by "3
// terms, 7 literals".
std::string AsButtonsCost() { return Tr("TFrmKarnaugh", "as the buttons: "); }
std::string MinimalCost() { return Tr("TFrmKarnaugh", "minimal: "); }
std::string SoFar() { return Tr("TFrmKarnaugh", " so far"); }
std::string NotProven() { return Tr("TFrmKarnaugh", " (not proven: the search stopped at its step limit)"); }
std::string Searching() { return Tr("TFrmKarnaugh", "Searching for the minimum..."); }
std::string SearchingBest() { return Tr("TFrmKarnaugh", "Searching for the minimum: the map shows the best cover so far, "); }
std::string NoFewerThan() { return Tr("TFrmKarnaugh", "no fewer than "); }
std::string MapName() { return Tr("TFrmKarnaugh", "Karnaugh map"); }
std::string MapDescription() { return Tr("TFrmKarnaugh", "The truth table as a map. A left click on a cell toggles it between 0 and 1, a right click "
    "steps it through 0, 1 and ?; the arrow keys move the focused cell, 0, 1, ?, x or - set it, "
    "Space steps it."); }
std::string TermsName() { return Tr("TFrmKarnaugh", "Terms of the result"); }
std::string TermsDescription() { return Tr("TFrmKarnaugh", "Each term with its loop's number and colour; hover or focus one to show its loop."); }
}  // namespace Text

constexpr int Margin = 8;
constexpr int PanelWidth = 290;
constexpr int TermRowHeight = 20;
constexpr int StatusHeight = 18;  // the line above the map that tells of the search

// Loop colours for a light and a dark background: distinct hues, each dark
// enough (or light enough) to read on its background.
constexpr TRgb LightLoops[] = {0x1F5FBF, 0xC8281E, 0x1E8C32, 0x8C3CB4, 0xC86E00, 0x0A8282,
                               0xB4287D, 0x6E6E00, 0x6E4B2D, 0x3C3CDC, 0xDC3C78, 0x2D7D55};
// Entry for entry the dark counterpart of LightLoops: a term keeps its index in either table, so
// both need the same length.
constexpr TRgb DarkLoops[] = {0x6EA8FF, 0xFF7A6E, 0x6EE07A, 0xC890FF, 0xFFB450, 0x50D2D2,
                              0xFF78C8, 0xD2D250, 0xD2AA82, 0x9696FF, 0xFF8CB4, 0x8CE0AA};
// Has to equal the length of both tables above: LoopColor takes the term's index modulo this, and
// LoopPen divides by it to pick the dash.
constexpr int LoopColours = 12;

// Weighted brightness from 0 to 255: the weights add up to 1000, so white gives 255000 / 1000 =
// 255. The painters take a window colour below 128 as a dark background.
int Luminance(TRgb c) { return static_cast<int>((c >> 16 & 0xFF) * 299 + (c >> 8 & 0xFF) * 587 + (c & 0xFF) * 114) / 1000; }

// Blends channel by channel: 0 percent gives a, 100 gives b. The channels are signed ints because
// y - x can be negative: from 255 towards 0 at 35 percent is 255 - 89 = 166.
TRgb Mix(TRgb a, TRgb b, int percentOfB) {
    TRgb out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int x = static_cast<int>(a >> shift & 0xFF), y = static_cast<int>(b >> shift & 0xFF);
        out |= static_cast<TRgb>(x + (y - x) * percentOfB / 100) << shift;
    }
    return out;
}

// If high is below low, low wins. Callers that clamp to count - 1 therefore have to rule out an
// empty list first.
int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

TFont Pixels(int Height) { return TFont{"MS Sans Serif", -Height}; }

// Only a count of exactly 1 takes the singular, so 0 reads "0 terms".
std::string Counted(int count, const std::string &one, const std::string &many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The whole-map loop that WithConstantLoop adds counts as a term here; a list that stays empty
// reads "0 terms, 0 literals".
std::string CostOf(const std::vector<TTerm> &terms) {
    int literals = 0;
    for (const TTerm &term : terms)
        literals += LiteralCount(term);
    return Counted(static_cast<int>(terms.size()), Tr("TFrmKarnaugh", "term"), Tr("TFrmKarnaugh", "terms")) + ", " +
           Counted(literals, Tr("TFrmKarnaugh", "literal"), Tr("TFrmKarnaugh", "literals"));
}

// Two terms share a cell unless a variable fixed by both has opposite values in them. With masks
// 110 and 011 only the middle bit counts: values 100 and 001 agree there and overlap, while 100
// and 011 differ there and do not.
bool Overlap(const TTerm &a, const TTerm &b) { return ((a.Value ^ b.Value) & a.Mask & b.Mask) == 0; }

}  // namespace

// The cells are copied here, on the window's thread, so the search never
// reads the table while the user edits it.
struct TFrmKarnaugh::TSearch {
    // Only the first RowCount(N) entries are filled from the table; the rest stay zero.
    std::array<std::uint8_t, TableSize> Cells{};
    TExactMinimizer Minimizer;
    TMinimalResult Result;           // written by the worker before Done
    // Publishes Result: once the window's thread reads true here, the worker has finished writing
    // Result and it can be read without a lock.
    std::atomic<bool> Done{false};
    std::thread Worker;

    // The thread starts in the body, when the members it uses are already constructed. It captures
    // this, so the object must stay at one address; it is held by unique_ptr, and moving that
    // pointer to FStopping does not move the run.
    TSearch(int N, TResultForm Form) {
        std::copy(Table, Table + RowCount(N), Cells.begin());
        Worker = std::thread([this, N, Form] {
            Result = Minimizer.Minimize(Cells.data(), N, Form);
            // Has to come after the assignment to Result, or the timer could read a half-written
            // result.
            Done = true;
        });
    }
    // Cancel comes first so that the join does not sit through the rest of the search. The join is
    // needed because destroying a std::thread that is still joinable ends the program, and because
    // the worker uses the members that are about to go.
    ~TSearch() {
        Minimizer.Cancel();
        if (Worker.joinable())
            Worker.join();
    }
};

TFrmKarnaugh::~TFrmKarnaugh() {
    // Moves a current run to FStopping too, so the clear below covers it along with the ones
    // cancelled earlier.
    StopSearch();
    FStopping.clear();  // each waits for its cancelled worker
}

// Builds the controls and wires their events. The order at the end matters: TableChanged reads the
// combo boxes and writes to the memo, labels, paint boxes and timer, so it comes after they have
// been created and laid out.
TFrmKarnaugh::TFrmKarnaugh() {
    SetCaption(Text::Caption());
    SetSizeable(1100, 780, 640, 480);

    CBoxForm = new TComboBox(*this, "CBoxForm");
    CBoxForm->SetItems({Text::SumOfProducts(), Text::ProductOfSums()});
    CBoxForm->SetItemIndex(0);
    CBoxForm->SetTabOrder(0);
    CBoxForm->SetAccessibleName(Tr("TFrmKarnaugh", "Form of the result"));
    // The two forms loop different cells, so a change of form needs a new cover and a new search.
    CBoxForm->OnChange = [this] { Recompute(); };

    CBoxResult = new TComboBox(*this, "CBoxResult");
    CBoxResult->SetItems({Text::AsTheButtons(), Text::Minimal()});
    CBoxResult->SetItemIndex(0);
    CBoxResult->SetTabOrder(1);
    CBoxResult->SetAccessibleName(Tr("TFrmKarnaugh", "Which result"));
    // Both results are kept side by side, so this only switches between them; the search runs
    // whichever one is chosen, because the cost label shows both.
    CBoxResult->OnChange = [this] { ChooseLoops(); };

    ChkRowNumbers = new TCheckBox(*this, "ChkRowNumbers");
    ChkRowNumbers->SetCaption(Text::RowNumbers());
    ChkRowNumbers->SetChecked(true);
    ChkRowNumbers->SetTabOrder(2);
    // The painter reads the check box itself, so a repaint is enough.
    ChkRowNumbers->OnClick = [this] { PbMap->Invalidate(); };

    ButtonSave = new TButton(*this, "ButtonSave");
    ButtonSave->SetCaption(Text::Save());
    ButtonSave->SetTabOrder(3);
    ButtonSave->SetHint(Tr("TFrmKarnaugh", "Save the map as an SVG picture or a PNG image"));
    ButtonSave->OnClick = [this] { ButtonSaveClick(); };

    ButtonCopy = new TButton(*this, "ButtonCopy");
    ButtonCopy->SetCaption(Text::Copy());
    ButtonCopy->SetTabOrder(4);
    ButtonCopy->SetHint(Tr("TFrmKarnaugh", "Copy the map to the clipboard as an image"));
    ButtonCopy->OnClick = [this] { ButtonCopyClick(); };

    PbMap = new TPaintBox(*this, "PbMap");
    PbMap->SetTabOrder(5);
    PbMap->SetAccessibleName(Text::MapName());
    PbMap->SetAccessibleDescription(Text::MapDescription());
    PbMap->OnPaint = [this](TCanvas &Canvas) { PbMapPaint(Canvas); };
    PbMap->OnMouseUp = [this](TMouseButton Button, TShiftState Shift, int X, int Y) { PbMapMouseUp(Button, Shift, X, Y); };
    PbMap->OnKeyDown = [this](int &Key, TShiftState Shift) { PbMapKeyDown(Key, Shift); };
    PbMap->OnKeyPress = [this](char &Key) { PbMapKeyPress(Key); };
    // The focus frame is drawn only while the box has the focus, so gaining or losing it needs a
    // repaint.
    PbMap->OnEnter = [this] { PbMap->Invalidate(); };
    PbMap->OnExit = [this] { PbMap->Invalidate(); };

    MemoExpression = new TMemo(*this, "MemoExpression");
    MemoExpression->SetReadOnly(true);
    MemoExpression->SetFont({"Courier", 20});
    MemoExpression->SetTabOrder(6);
    MemoExpression->SetAccessibleName(Tr("TFrmKarnaugh", "Expression of the loops"));

    LblCost = new TLabel(*this, "LblCost");
    LblCost->SetAccessibleDescription(Tr("TFrmKarnaugh", "Cost of both results"));

    LblStatus = new TLabel(*this, "LblStatus");

    PbTerms = new TPaintBox(*this, "PbTerms");
    PbTerms->SetTabOrder(7);
    PbTerms->SetAccessibleName(Text::TermsName());
    PbTerms->SetAccessibleDescription(Text::TermsDescription());
    PbTerms->OnPaint = [this](TCanvas &Canvas) { PbTermsPaint(Canvas); };
    PbTerms->OnMouseMove = [this](TShiftState Shift, int X, int Y) { PbTermsMouseMove(Shift, X, Y); };
    PbTerms->OnMouseLeave = [this] { SetHoverTerm(-1); };
    PbTerms->OnKeyDown = [this](int &Key, TShiftState Shift) { PbTermsKeyDown(Key, Shift); };
    // The focused term counts as highlighted only while this list has the focus, and the map shows
    // the highlight as well, so both boxes are repainted.
    PbTerms->OnEnter = [this] { PbMap->Invalidate(); PbTerms->Invalidate(); };
    PbTerms->OnExit = [this] { PbMap->Invalidate(); PbTerms->Invalidate(); };

    TimerSearch = std::make_unique<TTimer>();
    // This interval is both the delay before a search starts after an edit and the pace at which
    // its progress is polled.
    TimerSearch->SetInterval(50);
    TimerSearch->OnTimer = [this] { TimerSearchTimer(); };

    AddShortCut("Esc", [this] { Close(); });
    // Undo, redo and paste belong to whoever sets these hooks; while a hook is unset its shortcut
    // does nothing.
    AddShortCut("Ctrl+Z", [this] { if (OnUndo) OnUndo(); });
    AddShortCut("Ctrl+Shift+Z", [this] { if (OnRedo) OnRedo(); });
    AddShortCut("Ctrl+Y", [this] { if (OnRedo) OnRedo(); });
    AddShortCut("Ctrl+V", [this] { if (OnPaste) OnPaste(); });
    OnResize = [this] { FormResize(); };
    OnHide = [this] { StopSearch(); };
    FormResize();
    Loaded();
    TableChanged(FNumVars);
}

// The right panel keeps its width and the map takes what is left. At a client width of 1100 the
// panel starts at 1100 - 8 - 290 = 802 and the map is 802 - 16 = 786 wide, which leaves a margin
// of 8 between them.
void TFrmKarnaugh::FormResize() {
    const int w = ClientWidth(), h = ClientHeight();
    CBoxForm->SetBounds(Margin, Margin, 240, 25);
    CBoxResult->SetBounds(Margin + 248, Margin, 180, 25);
    ChkRowNumbers->SetBounds(Margin + 440, Margin, 130, 25);
    ButtonCopy->SetBounds(w - Margin - 80, Margin, 80, 25);
    ButtonSave->SetBounds(w - Margin - 168, Margin, 80, 25);
    const int top = Margin + 25 + Margin;
    const int panelLeft = w - Margin - PanelWidth;
    PbMap->SetBounds(Margin, top, panelLeft - 2 * Margin, h - top - Margin);
    MemoExpression->SetBounds(panelLeft, top, PanelWidth, 90);
    LblCost->SetBounds(panelLeft, top + 96, PanelWidth, 40);
    LblStatus->SetBounds(panelLeft, top + 138, PanelWidth, 40);
    PbTerms->SetBounds(panelLeft, top + 184, PanelWidth, h - top - 184 - Margin);
}

// ---- the result ---------------------------------------------------------

bool TFrmKarnaugh::ProductOfSums() const { return CBoxForm->ItemIndex() == 1; }

// To be called after any change to the table or to its number of variables. The focused row goes
// back to 0 when the table has become too small to hold it.
void TFrmKarnaugh::TableChanged(int N) {
    FNumVars = ClampNumVars(N);
    if (FFocusRow >= RowCount(FNumVars))
        FFocusRow = 0;
    Recompute();
}

// Simplify works on the table as it stands, so for loops of 0s the table is inverted around the
// call. The second InvertTable has to run before anything else reads Table: WithConstantLoop and
// the search's copy both need the real values.
void TFrmKarnaugh::Recompute() {
    const int n = FNumVars;
    // Simplify leaves its list in the core's globals: copied out at once.
    if (ProductOfSums()) {
        InvertTable();
        Simplify(n);
        InvertTable();
    } else {
        Simplify(n);
    }
    FGreedy = WithConstantLoop(std::vector<TTerm>(Terms, Terms + TermCount));
    // Comes before ChooseLoops because it clears FMinimalKnown; otherwise ChooseLoops could show
    // the minimal cover of the previous table.
    RestartSearch();
    ChooseLoops();
}

// A constant has no terms; when it is the constant the loops stand for (1
// for loops of 1s, 0 for loops of 0s), the whole map is one loop.
std::vector<TTerm> TFrmKarnaugh::WithConstantLoop(std::vector<TTerm> Terms) const {
    // The parameter hides the core's global Terms inside this method; Table is still the global
    // one.
    if (!Terms.empty())
        return Terms;
    const std::uint8_t looped = ProductOfSums() ? cvFalse : cvTrue;
    // The second test matters for a table of nothing but don't-cares. ExpressionOf gives "0" for
    // it, which matches the product of sums, but there is no 0 to loop, so the list stays empty.
    if (ExpressionOf({}) == (looped == cvTrue ? "1" : "0") &&
        std::any_of(Table, Table + RowCount(FNumVars), [&](std::uint8_t c) { return c == looped; }))
        Terms.push_back({0, 0});
    return Terms;
}

// Picks the list to show and gives each loop a nesting level for PaintLoops: the lowest level not
// used by an earlier loop that it overlaps. If A overlaps B and B overlaps C, but A and C are
// apart, the levels are 0, 1, 0.
void TFrmKarnaugh::ChooseLoops() {
    const bool minimal = CBoxResult->ItemIndex() == 1;
    // Until the search has found a cover, the choice of the minimal result shows the buttons'
    // result.
    FLoops = minimal && FMinimalKnown ? FMinimal : FGreedy;
    FLevels.assign(FLoops.size(), 0);
    for (std::size_t i = 0; i < FLoops.size(); ++i) {
        // One entry more than there are loops: at most i levels can be taken, so the while loop
        // below finds a free one before the end.
        std::vector<bool> used(FLoops.size() + 1, false);
        for (std::size_t j = 0; j < i; ++j) {
            if (Overlap(FLoops[i], FLoops[j]))
                used[FLevels[j]] = true;
        }
        int level = 0;
        while (used[level])
            ++level;
        FLevels[i] = level;
    }
    if (FHoverTerm >= static_cast<int>(FLoops.size()))
        FHoverTerm = -1;
    // Stays 0 even for an empty list, so code that indexes FLoops with it has to check the size
    // first.
    if (FFocusTerm >= static_cast<int>(FLoops.size()))
        FFocusTerm = 0;
    if (FFirstTerm > FFocusTerm)
        FFirstTerm = 0;  // the list scrolled for a longer result
    ShowResult();
}

void TFrmKarnaugh::ShowResult() {
    // A lone loop over the whole map has no literals to print, so the constant is printed in its
    // place.
    FExpression = FLoops.size() == 1 && FLoops[0].Mask == 0 ? ExpressionOf({}) : ExpressionOf(FLoops);
    FCostText = Text::AsButtonsCost() + CostOf(FGreedy) + "\n" + Text::MinimalCost();
    std::string status;
    if (!FMinimalKnown) {
        FCostText += Text::Searching();
        status = Text::Searching();
    } else {
        FCostText += CostOf(FMinimal);
        if (Searching()) {
            FCostText += Text::SoFar();
            status = Text::SearchingBest() + Text::NoFewerThan() + Counted(FMinimalBound, Tr("TFrmKarnaugh", "term"), Tr("TFrmKarnaugh", "terms")) + ".";
        } else if (!FMinimalProven) {
            FCostText += Text::NotProven();
        }
    }
    MemoExpression->SetText(FExpression);
    LblCost->SetCaption(FCostText);
    // Kept apart from the label because the map paints this text itself. SaveMap and
    // ButtonCopyClick overwrite only the label, and their message lasts until the next call of
    // this method.
    FStatus = status;
    LblStatus->SetCaption(status);
    PbMap->Invalidate();
    PbTerms->Invalidate();
}

// ---- the minimal result, off the window's thread -------------------------

void TFrmKarnaugh::RestartSearch() {
    // Has to run before FSearchPending is set below, because StopSearch clears that flag.
    StopSearch();
    FMinimalKnown = false;
    FMinimal.clear();
    if (!Visible())
        return;  // started again when the window shows
    // At the timer's next tick: the edit is painted first, and a burst of
    // edits starts one run, not one each.
    FSearchPending = true;
    TimerSearch->SetEnabled(true);
}

// Cancelled runs finish on their own thread; the timer collects them, so an
// edit never waits for a search to wind down.
void TFrmKarnaugh::StopSearch() {
    FSearchPending = false;
    if (FSearch) {
        FSearch->Minimizer.Cancel();
        // The move leaves FSearch null, so a second call finds nothing to cancel.
        FStopping.push_back(std::move(FSearch));
        // The timer has to run even when no new search is wanted, since its tick is what removes
        // the cancelled runs.
        TimerSearch->SetEnabled(true);
    }
}

// One tick collects the cancelled runs that have finished, then either starts the pending search
// or polls the running one, so a new search is first polled on the tick after its start.
void TFrmKarnaugh::TimerSearchTimer() {
    // Erasing a run joins its thread. Only runs with Done set are erased, and their workers have
    // nothing left to do but return, so the window does not stall; the others wait for a later
    // tick.
    FStopping.erase(std::remove_if(FStopping.begin(), FStopping.end(),
                                   [](const std::unique_ptr<TSearch> &run) { return run->Done.load(); }),
                    FStopping.end());
    if (FSearchPending) {
        // The new run may start while cancelled ones are still winding down, since each has its
        // own cells and minimizer.
        FSearchPending = false;
        FSearch = std::make_unique<TSearch>(FNumVars, ProductOfSums() ? TResultForm::rfProductOfSums
                                                                      : TResultForm::rfSumOfProducts);
    } else if (FSearch) {
        // Read once, so that one tick does not treat the same run as finished in one line and
        // unfinished in the next.
        const bool done = FSearch->Done;
        // Until Done is set the worker may be writing Result, so an unfinished run is asked
        // through its minimizer.
        const TMinimalResult best = done ? FSearch->Result : FSearch->Minimizer.BestSoFar();
        const TMinimalProgress progress = FSearch->Minimizer.Progress();
        // A negative BestTerms is taken to mean that the running search has no cover yet; a
        // finished run always counts as found.
        const bool found = done || progress.BestTerms >= 0;
        // This looks at the live Table, while the cover came from the run's copy. The two match
        // only if TableChanged, which cancels the run, has followed each edit.
        const std::vector<TTerm> cover = WithConstantLoop(best.Terms);
        // Spares the labels and both paint boxes a refresh on ticks that bring nothing new. The
        // end of a run always counts, because the wording changes even when the cover does not.
        const bool changed = done || found != FMinimalKnown || cover != FMinimal || best.LowerBound != FMinimalBound;
        FMinimalKnown = found;
        FMinimal = found ? cover : std::vector<TTerm>{};
        FMinimalBound = best.LowerBound;
        FMinimalProven = done && best.Proven;
        // The finished run is dropped before ChooseLoops, which leads to ShowResult, where
        // Searching() decides the wording.
        if (done)
            FSearch.reset();
        if (changed)
            ChooseLoops();
    }
    // Stays on while a run is active, pending or still to be collected; RestartSearch and
    // StopSearch turn it on again.
    if (!Searching() && FStopping.empty())
        TimerSearch->SetEnabled(false);
}

// Joins products with " + ", and sums as bracketed factors with a space between them. A single sum
// stands without brackets. An empty list gives the constant read from the table, which is how
// WithConstantLoop and ShowResult use it.
std::string TFrmKarnaugh::ExpressionOf(const std::vector<TTerm> &Terms) const {
    const int n = FNumVars;
    if (Terms.empty()) {
        // As the writers print a constant: 1 when some row is 1.
        return std::any_of(Table, Table + RowCount(n), [](std::uint8_t c) { return c == cvTrue; }) ? "1" : "0";
    }
    std::string text;
    for (std::size_t i = 0; i < Terms.size(); ++i) {
        // Decides the form from the combo box, not from the terms, so the list passed in has to
        // come from the form now chosen.
        if (ProductOfSums()) {
            if (i > 0)
                text += ' ';
            const bool parenthesised = Terms.size() > 1;
            if (parenthesised)
                text += '(';
            text += SumText(Terms[i], n);
            if (parenthesised)
                text += ')';
        } else {
            if (i > 0)
                text += " + ";
            text += ProductText(Terms[i], n);
        }
    }
    return text;
}

// The text of one row in the list. Unlike in ExpressionOf, a sum has its brackets even when it is
// the only term. Term has to be a valid index into FLoops; it is not checked here.
std::string TFrmKarnaugh::TermText(int Term) const {
    const TTerm &term = FLoops[static_cast<std::size_t>(Term)];
    if (term.Mask == 0)
        return ProductOfSums() ? "0" : "1";
    if (!ProductOfSums())
        return ProductText(term, FNumVars);
    std::string text = "(";
    text += SumText(term, FNumVars);
    text += ')';
    return text;
}

TRgb TFrmKarnaugh::LoopColor(int Term, bool Dark) const {
    // Colours repeat after twelve terms: index 13 gets colour 1 again.
    const auto colour = static_cast<std::size_t>(Term) % LoopColours;
    return Dark ? DarkLoops[colour] : LightLoops[colour];
}

// Besides its colour and number, a term's dash tells it from the term that
// has the same colour twelve places away.
TPenStyle TFrmKarnaugh::LoopPen(int Term) const {
    static const TPenStyle styles[] = {TPenStyle::psSolid, TPenStyle::psDash, TPenStyle::psDot, TPenStyle::psDashDot};
    // Index 25 gives 25 / 12 = 2, a dotted line, in colour 1. Colour and dash together repeat only
    // after 48 terms.
    return styles[static_cast<std::size_t>(Term) / LoopColours % 4];
}

// The one place that decides which term stands out, for the map and the list alike. The mouse goes
// before the keyboard focus, and -1 means no term.
int TFrmKarnaugh::HighlightedTerm() const {
    if (FHoverTerm >= 0)
        return FHoverTerm;
    // The size test is for an empty list, where FFocusTerm is 0 but there is no term 0.
    if (PbTerms->Focused() && FFocusTerm < static_cast<int>(FLoops.size()))
        return FFocusTerm;
    return -1;
}

void TFrmKarnaugh::SetHoverTerm(int Term) {
    // Mouse moves within one row end here, without a repaint.
    if (Term == FHoverTerm)
        return;
    FHoverTerm = Term;
    PbMap->Invalidate();
    PbTerms->Invalidate();
}

// ---- geometry -----------------------------------------------------------

TFrmKarnaugh::TGeometry TFrmKarnaugh::Geometry() const {
    TGeometry g;
    g.Layout = MapLayout(FNumVars);
    const TMapLayout &l = g.Layout;
    const bool split = l.N > 4;
    // The status line's height is taken off even when there is no status, so the map does not jump
    // when a search starts or ends.
    const int w = PbMap->Width(), h = PbMap->Height() - StatusHeight;
    const std::string corner = l.RowVars.empty() ? l.ColVars : l.RowVars + " \\ " + l.ColVars;
    int cell = 40;
    // The headers grow with the cells, so two rounds settle both.
    for (int round = 0; round < 3; ++round) {
        const int font = Clamp(cell * 9 / 25, 10, 15);
        g.HeaderH = Clamp(cell * 11 / 20, 16, 26);
        // The corner text's width is estimated at three fifths of the font height per character.
        // At a cell of 40 the font is 14, so seven characters need 7 * 14 * 3 / 5 + 10 = 68
        // pixels, more than the minimum of 22 + 6.
        g.HeaderW = std::max(g.HeaderH + 6, static_cast<int>(corner.size()) * font * 3 / 5 + 10);
        g.CaptionH = split ? g.HeaderH : 0;
        g.Gap = split ? Clamp(cell / 2, 10, 24) : 0;
        // What is left after margins, gaps and headers, shared among the cells of all sub-maps in
        // a row; it can come out negative in a very small box, which the clamp below takes care
        // of.
        const int across = (w - 2 * Margin - (l.MapCols - 1) * g.Gap - l.MapCols * g.HeaderW) / (l.MapCols * l.CellCols);
        const int down = (h - 2 * Margin - (l.MapRows - 1) * g.Gap - l.MapRows * (g.CaptionH + g.HeaderH)) /
                         (l.MapRows * l.CellRows);
        // The smaller direction wins, so cells stay square. The lower limit of 12 also keeps
        // RowAtPos from dividing by zero; in a very small box the map then runs past the edges
        // instead of shrinking further.
        cell = Clamp(std::min(across, down), 12, 96);
    }
    g.Cell = cell;
    const int width = l.MapCols * (g.HeaderW + l.CellCols * cell) + (l.MapCols - 1) * g.Gap;
    const int height = l.MapRows * (g.CaptionH + g.HeaderH + l.CellRows * cell) + (l.MapRows - 1) * g.Gap;
    g.Left = std::max(Margin, (w - width) / 2);
    g.Top = StatusHeight + std::max(Margin, (h - height) / 2);
    return g;
}

// The rectangle of one sub-map's cells, without its headers. Each step to the next sub-map takes
// in header, cells and gap: with Left 8, a header of 50, four cells of 40 and a gap of 20, sub-map
// 1 starts at 8 + 230 + 50 = 288.
TRect TFrmKarnaugh::TGeometry::CellsOf(int MapCol, int MapRow) const {
    const int left = Left + MapCol * (HeaderW + Layout.CellCols * Cell + Gap) + HeaderW;
    const int top = Top + MapRow * (CaptionH + HeaderH + Layout.CellRows * Cell + Gap) + CaptionH + HeaderH;
    return {left, top, left + Layout.CellCols * Cell, top + Layout.CellRows * Cell};
}

TRect TFrmKarnaugh::TGeometry::CellAt(const TMapPlace &Place) const {
    const TRect cells = CellsOf(Place.MapCol, Place.MapRow);
    const int left = cells.Left + Place.Col * Cell, top = cells.Top + Place.Row * Cell;
    return {left, top, left + Cell, top + Cell};
}

// A row outside the table gives an empty rectangle.
TRect TFrmKarnaugh::CellRect(int Row) const {
    if (Row < 0 || Row >= RowCount(FNumVars))
        return {};
    return Geometry().CellAt(PlaceOfRow(Row, FNumVars));
}

// The inverse of CellAt: finds the sub-map under the point, then divides the offset by the cell
// size, so 95 pixels into cells of 40 is column 2. Headers, gaps and margins give -1.
int TFrmKarnaugh::RowAtPos(int X, int Y) const {
    const TGeometry g = Geometry();
    for (int mr = 0; mr < g.Layout.MapRows; ++mr) {
        for (int mc = 0; mc < g.Layout.MapCols; ++mc) {
            const TRect cells = g.CellsOf(mc, mr);
            if (cells.Contains(X, Y))
                return RowAtPlace({mc, mr, (X - cells.Left) / g.Cell, (Y - cells.Top) / g.Cell}, FNumVars);
        }
    }
    return -1;
}

// ---- painting -----------------------------------------------------------

void TFrmKarnaugh::PbMapPaint(TCanvas &Canvas) {
    const TGeometry g = Geometry();
    const TMapLayout &l = g.Layout;
    const TRgb face = Canvas.SysColor(TSysColor::clBtnFace);
    const TRgb base = Canvas.SysColor(TSysColor::clWindow);
    const TRgb text = Canvas.SysColor(TSysColor::clWindowText);
    const TRgb faceText = Canvas.SysColor(TSysColor::clBtnText);
    const bool dark = Luminance(base) < 128;
    const TRgb grid = Mix(base, text, 35);
    const TRgb dim = Mix(base, text, 55);
    const int highlighted = HighlightedTerm();

    Canvas.SetBrush(face);
    Canvas.FillRect({0, 0, PbMap->Width(), PbMap->Height()});
    // The progress text belongs to the minimal result, so it appears on the map only when that
    // result is chosen.
    if (!FStatus.empty() && CBoxResult->ItemIndex() == 1) {
        Canvas.SetPen(faceText);
        Canvas.SetFont(Pixels(13), true);
        Canvas.TextRect({Margin, 2, PbMap->Width() - Margin, StatusHeight}, FStatus);
    }

    // The same formula as in Geometry, which sized the headers for this font; change both
    // together.
    const int headerFont = Clamp(g.Cell * 9 / 25, 10, 15);
    const int markFont = Clamp(g.Cell * 2 / 5, 9, 30);
    const int numberFont = Clamp(g.Cell / 4, 7, 12);
    const int rows = RowCount(FNumVars);

    for (int mr = 0; mr < l.MapRows; ++mr) {
        for (int mc = 0; mc < l.MapCols; ++mc) {
            const TRect cells = g.CellsOf(mc, mr);
            Canvas.SetPen(faceText);
            if (g.CaptionH > 0) {
                Canvas.SetFont(Pixels(headerFont + 1), true);
                Canvas.TextRect({cells.Left, cells.Top - g.HeaderH - g.CaptionH, cells.Right, cells.Top - g.HeaderH},
                                MapCaption(mc, mr, FNumVars), TAlignment::taCenter);
            }
            Canvas.SetFont(Pixels(headerFont));
            const std::string corner = l.RowVars.empty() ? l.ColVars : l.RowVars + " \\ " + l.ColVars;
            Canvas.TextRect({cells.Left - g.HeaderW, cells.Top - g.HeaderH, cells.Left - 4, cells.Top}, corner,
                            TAlignment::taRightJustify);
            for (int c = 0; c < l.CellCols; ++c)
                Canvas.TextRect({cells.Left + c * g.Cell, cells.Top - g.HeaderH, cells.Left + (c + 1) * g.Cell, cells.Top},
                                GrayHeader(c, static_cast<int>(l.ColVars.size())), TAlignment::taCenter);
            // With no row variables there are no row headings, and the corner holds the column
            // variables alone.
            if (!l.RowVars.empty()) {
                for (int r = 0; r < l.CellRows; ++r)
                    Canvas.TextRect({cells.Left - g.HeaderW, cells.Top + r * g.Cell, cells.Left - 4, cells.Top + (r + 1) * g.Cell},
                                    GrayHeader(r, static_cast<int>(l.RowVars.size())), TAlignment::taRightJustify);
            }
            Canvas.SetBrush(base);
            Canvas.FillRect(cells);
        }
    }

    // The highlighted term's cells, under everything else.
    if (highlighted >= 0) {
        Canvas.SetBrush(LoopColor(highlighted, dark), dark ? 90 : 60);
        // A term's cells need not form one rectangle on the map, so the term comes as pieces, each
        // inside one sub-map and measured in cells.
        for (const TLoopPiece &piece : LoopPieces(FLoops[static_cast<std::size_t>(highlighted)], FNumVars)) {
            const TRect cells = g.CellsOf(piece.MapCol, piece.MapRow);
            Canvas.FillRect({cells.Left + piece.Col * g.Cell, cells.Top + piece.Row * g.Cell,
                             cells.Left + (piece.Col + piece.Width) * g.Cell, cells.Top + (piece.Row + piece.Height) * g.Cell});
        }
    }

    // The marks by kind, then the row numbers: one font and pen for each run.
    for (const std::uint8_t kind : {cvFalse, cvTrue, cvDontCare}) {
        Canvas.SetPen(kind == cvFalse ? dim : text);
        Canvas.SetFont(Pixels(markFont), kind == cvTrue);
        for (int row = 0; row < rows; ++row) {
            // Any value above cvDontCare is drawn as "?" so that no cell is left without a mark.
            const std::uint8_t value = Table[row] > cvDontCare ? cvDontCare : Table[row];
            if (value == kind)
                Canvas.TextRect(g.CellAt(PlaceOfRow(row, FNumVars)),
                                kind == cvFalse ? "0" : kind == cvTrue ? "1" : "?", TAlignment::taCenter);
        }
    }
    if (ChkRowNumbers->Checked()) {
        Canvas.SetPen(dim);
        Canvas.SetFont(Pixels(numberFont));
        for (int row = 0; row < rows; ++row) {
            const TRect cell = g.CellAt(PlaceOfRow(row, FNumVars));
            Canvas.TextRect({cell.Left + 2, cell.Bottom - numberFont - 4, cell.Right - 3, cell.Bottom - 1},
                            std::to_string(row), TAlignment::taRightJustify);
        }
    }

    // The grid: thin lines between cells, a firmer frame round each sub-map.
    Canvas.SetBrushClear();
    for (int mr = 0; mr < l.MapRows; ++mr) {
        for (int mc = 0; mc < l.MapCols; ++mc) {
            const TRect cells = g.CellsOf(mc, mr);
            Canvas.SetPen(grid);
            for (int c = 1; c < l.CellCols; ++c)
                Canvas.Line(cells.Left + c * g.Cell, cells.Top, cells.Left + c * g.Cell, cells.Bottom);
            for (int r = 1; r < l.CellRows; ++r)
                Canvas.Line(cells.Left, cells.Top + r * g.Cell, cells.Right, cells.Top + r * g.Cell);
            Canvas.SetPen(dim, 2);
            Canvas.Rectangle({cells.Left - 1, cells.Top - 1, cells.Right + 1, cells.Bottom + 1});
        }
    }

    PaintLoops(Canvas, g, dark);

    // Drawn last, so that loops do not cover it, and inside the cell's edges, so that it stands
    // clear of the grid lines.
    if (PbMap->Focused() && FFocusRow < rows) {
        const TRect cell = g.CellAt(PlaceOfRow(FFocusRow, FNumVars));
        Canvas.SetBrushClear();
        Canvas.SetPen(Canvas.SysColor(TSysColor::clHighlight), 3, TPenStyle::psDot);
        Canvas.Rectangle({cell.Left + 1, cell.Top + 1, cell.Right - 1, cell.Bottom - 1});
    }
}

// Each term's loop at its nesting inset: the deeper its level, the further
// inside its cells, so overlapping loops never draw over one another. A
// piece open at a sub-map edge runs out to that edge, uncapped.
void TFrmKarnaugh::PaintLoops(TCanvas &Canvas, const TGeometry &g, bool Dark) {
    // Needed before the next line: max_element on an empty list returns the end, which must not be
    // dereferenced.
    if (FLoops.empty())
        return;
    const int deepest = *std::max_element(FLevels.begin(), FLevels.end());
    const int room = std::max(2, g.Cell / 2 - 5);
    // Spreads the levels over the room in a cell. With cells of 40 the room is 15; a deepest level
    // of 4 gives a step of 15 / 5 = 3 and insets of 3, 6, 9, 12 and 15.
    const int step = Clamp(room / (deepest + 1), 2, 4);
    const int labelFont = Clamp(g.Cell / 4, 8, 12);
    const int highlighted = HighlightedTerm();
    const TRgb base = Canvas.SysColor(TSysColor::clWindow);

    auto drawTerm = [&](int t) {
        const TRgb colour = LoopColor(t, Dark);
        const int level = FLevels[static_cast<std::size_t>(t)];
        // The cap at room keeps a deep loop short of the cell's middle, where the opposite sides
        // of a one-cell loop would cross.
        const int inset = std::min(3 + level * step, room);
        const int width = t == highlighted ? 4 : 2;
        const std::string number = std::to_string(t + 1);
        for (const TLoopPiece &piece : LoopPieces(FLoops[static_cast<std::size_t>(t)], FNumVars)) {
            const TRect cells = g.CellsOf(piece.MapCol, piece.MapRow);
            const TRect outer{cells.Left + piece.Col * g.Cell, cells.Top + piece.Row * g.Cell,
                              cells.Left + (piece.Col + piece.Width) * g.Cell,
                              cells.Top + (piece.Row + piece.Height) * g.Cell};
            // An open side gets no inset, so its neighbours reach the edge of the sub-map, where
            // the loop goes on elsewhere.
            const int left = piece.OpenLeft ? outer.Left : outer.Left + inset;
            const int right = piece.OpenRight ? outer.Right : outer.Right - inset;
            const int top = piece.OpenTop ? outer.Top : outer.Top + inset;
            const int bottom = piece.OpenBottom ? outer.Bottom : outer.Bottom - inset;
            Canvas.SetBrushClear();
            Canvas.SetPen(colour, width, LoopPen(t));
            const bool open[4] = {piece.OpenTop, piece.OpenRight, piece.OpenBottom, piece.OpenLeft};
            if (!open[0] && !open[1] && !open[2] && !open[3]) {
                // Corners cut at 45 degrees: it reads as a loop, and strokes
                // far faster than a rounded one when there are a hundred.
                const int c = std::min({std::max(3, g.Cell / 5 - level), (right - left) / 3, (bottom - top) / 3});
                Canvas.Polygon({{left + c, top}, {right - c, top}, {right, top + c}, {right, bottom - c},
                                {right - c, bottom}, {left + c, bottom}, {left, bottom - c}, {left, top + c}});
            } else {
                // Round the rectangle clockwise from a cut side, drawing the
                // closed sides as connected lines.
                const TPoint corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
                int start = 0;
                // Ends within the array, because this branch has at least one open side.
                while (!open[start])
                    ++start;
                std::vector<TPoint> line;
                // Starting after an open side keeps closed neighbours in one line. With only the
                // right side open, start is 1 and sides 2, 3 and 0 form a single line of four
                // points; with left and right open, the bottom and the top are drawn as two
                // separate lines.
                for (int k = 1; k <= 4; ++k) {
                    const int side = (start + k) % 4;
                    if (open[side]) {
                        if (!line.empty())
                            Canvas.Polyline(line);
                        line.clear();
                        continue;
                    }
                    if (line.empty())
                        line.push_back(corners[side]);
                    line.push_back(corners[(side + 1) % 4]);
                }
                if (!line.empty())
                    Canvas.Polyline(line);
            }
            // The number, in a chip on the loop; nested loops put theirs
            // one chip further along so they do not cover each other.
            Canvas.SetFont(Pixels(labelFont), true);
            // The width is measured in the font just set, so SetFont has to come first.
            const int chipW = Canvas.TextWidth(number) + 5, chipH = labelFont + 4;
            // At least 1, because it is the divisor of the remainder below, even where the chip is
            // wider than the loop.
            const int span = std::max(1, right - left - chipW - 4);
            // The remainder wraps the shift back into the loop. In a loop 34 wide with chips of 14
            // the span is 16, so level 2 shifts by 28 % 16 = 12 and the chip ends 28 pixels from
            // the loop's left side.
            const int x = left + 2 + (level * chipW) % span;
            // The chip sits astride the loop's top line, but is held inside the piece's own cells
            // so that it does not run into the header or the cell above.
            const int y = std::max(outer.Top + 1, top - chipH / 2);
            Canvas.SetBrush(colour);
            Canvas.FillRect({x, y, x + chipW, y + chipH});
            Canvas.SetPen(base);
            Canvas.TextRect({x, y, x + chipW, y + chipH}, number, TAlignment::taCenter);
        }
    };
    // The highlighted loop is left out here and drawn afterwards, so that its thicker line and its
    // number lie on top.
    for (int t = 0; t < static_cast<int>(FLoops.size()); ++t) {
        if (t != highlighted)
            drawTerm(t);
    }
    if (highlighted >= 0)
        drawTerm(highlighted);
}

// ---- the list of terms --------------------------------------------------

int TFrmKarnaugh::TermRowsPerColumn() const { return std::max(1, (PbTerms->Height() - 4) / TermRowHeight); }

int TFrmKarnaugh::TermColumnWidth() const {
    // Room for a chip, a line sample and the longest term of 8 variables.
    const int columns = FNumVars > 5 && FLoops.size() > static_cast<std::size_t>(TermRowsPerColumn()) ? 2 : 1;
    // Two columns come only with more than five variables and a list too long for one; in other
    // cases a long list keeps one wide column and scrolls.
    return PbTerms->Width() / columns;
}

// Fills the columns from top to bottom, starting at FFirstTerm. With 20 rows to a column and
// columns 145 wide, the term 23 places after the first lies at x = 145, y = 2 + 3 * 20 = 62. A
// term that is scrolled out of view gives an empty rectangle, and the painter and the key handler
// use that as their test for visibility.
TRect TFrmKarnaugh::TermRowRect(int Term) const {
    const int perColumn = TermRowsPerColumn();
    const int columns = PbTerms->Width() / TermColumnWidth();
    const int shown = Term - FFirstTerm;
    if (Term < 0 || Term >= static_cast<int>(FLoops.size()) || shown < 0 || shown >= perColumn * columns)
        return {};
    const int x = shown / perColumn * TermColumnWidth(), y = 2 + shown % perColumn * TermRowHeight;
    return {x, y, x + TermColumnWidth(), y + TermRowHeight};
}

// Gives -1 where there is no row, which makes SetHoverTerm clear the highlight.
int TFrmKarnaugh::TermAtPos(int X, int Y) const {
    for (int t = FFirstTerm; t < static_cast<int>(FLoops.size()); ++t) {
        if (TermRowRect(t).Contains(X, Y))
            return t;
    }
    return -1;
}

void TFrmKarnaugh::PbTermsPaint(TCanvas &Canvas) {
    const TRgb base = Canvas.SysColor(TSysColor::clWindow);
    const TRgb text = Canvas.SysColor(TSysColor::clWindowText);
    const bool dark = Luminance(base) < 128;
    Canvas.SetBrush(base);
    Canvas.FillRect({0, 0, PbTerms->Width(), PbTerms->Height()});
    const int highlighted = HighlightedTerm();
    for (int t = FFirstTerm; t < static_cast<int>(FLoops.size()); ++t) {
        const TRect row = TermRowRect(t);
        // Terms are laid out in order, so the first one without a place ends the visible part.
        if (row.Width() == 0)
            break;
        const TRgb colour = LoopColor(t, dark);
        if (t == highlighted) {
            Canvas.SetBrush(colour, dark ? 90 : 60);
            Canvas.FillRect(row);
        }
        const std::string number = std::to_string(t + 1);
        Canvas.SetFont(Pixels(12), true);
        Canvas.SetPenClear();
        Canvas.SetBrush(colour);
        Canvas.RoundRect({row.Left + 4, row.Top + 3, row.Left + 30, row.Bottom - 3}, 3);
        Canvas.SetPen(base);
        Canvas.TextRect({row.Left + 4, row.Top + 3, row.Left + 30, row.Bottom - 3}, number, TAlignment::taCenter);
        // The line sample uses the same colour, width and dash as PaintLoops, so a change to the
        // loops' look has to be made here too.
        Canvas.SetPen(colour, t == highlighted ? 4 : 2, LoopPen(t));
        Canvas.Line(row.Left + 36, row.Top + TermRowHeight / 2, row.Left + 60, row.Top + TermRowHeight / 2);
        Canvas.SetPen(text);
        Canvas.SetFont({"Courier", -13}, t == highlighted);
        Canvas.TextRect({row.Left + 66, row.Top, row.Right - 2, row.Bottom}, TermText(t));
    }
    if (PbTerms->Focused()) {
        Canvas.SetBrushClear();
        Canvas.SetPen(Canvas.SysColor(TSysColor::clHighlight), 1, TPenStyle::psDot);
        const TRect row = TermRowRect(FFocusTerm);
        if (row.Width() > 0)
            Canvas.Rectangle(row);
    }
}

void TFrmKarnaugh::PbTermsMouseMove(TShiftState, int X, int Y) { SetHoverTerm(TermAtPos(X, Y)); }

// Moves the focused term and scrolls it into view. Keys that are not used here leave Key as it
// was; a used one is set to 0.
void TFrmKarnaugh::PbTermsKeyDown(int &Key, TShiftState) {
    const int count = static_cast<int>(FLoops.size());
    if (count == 0)
        return;
    int next = FFocusTerm;
    if (Key == vkUp) next = FFocusTerm - 1;
    else if (Key == vkDown) next = FFocusTerm + 1;
    else if (Key == vkHome) next = 0;
    else if (Key == vkEnd) next = count - 1;
    else return;
    Key = 0;
    FFocusTerm = Clamp(next, 0, count - 1);
    // Scroll a column at a time to keep the focused term in view.
    const int perColumn = TermRowsPerColumn();
    // Scrolls back by whole columns, stopping at 0: with 20 rows to a column and the list starting
    // at 20, focusing term 19 brings the start to 0.
    while (FFocusTerm < FFirstTerm)
        FFirstTerm = std::max(0, FFirstTerm - perColumn);
    // Scrolls on until the term has a place. With two columns of 20 starting at 0, term 45 is out
    // of view; one step makes the list start at 20 and show terms 20 to 59.
    while (TermRowRect(FFocusTerm).Width() == 0 && FFirstTerm < FFocusTerm)
        FFirstTerm += perColumn;
    PbMap->Invalidate();
    PbTerms->Invalidate();
}

// ---- editing ------------------------------------------------------------

void TFrmKarnaugh::Edit(int Row, TCellEdit Edit) {
    if (Row < 0 || Row >= RowCount(FNumVars))
        return;
    FFocusRow = Row;
    if (OnEditCell)
        OnEditCell(Row, Edit);
    PbMap->Invalidate();
}

void TFrmKarnaugh::PbMapMouseUp(TMouseButton Button, TShiftState, int X, int Y) {
    const int row = RowAtPos(X, Y);
    // Every button but the right one counts as a left click; a click beside the cells has row -1
    // and is ignored.
    if (row >= 0)
        Edit(row, Button == TMouseButton::mbRight ? TCellEdit::ceRightClick : TCellEdit::ceLeftClick);
}

void TFrmKarnaugh::PbMapKeyDown(int &Key, TShiftState) {
    if (Key == vkSpace) {
        Key = 0;
        Edit(FFocusRow, TCellEdit::ceStep);
        return;
    }
    int dx = 0, dy = 0;
    if (Key == vkLeft) dx = -1;
    else if (Key == vkRight) dx = 1;
    else if (Key == vkUp) dy = -1;
    else if (Key == vkDown) dy = 1;
    else return;
    Key = 0;
    // Across the whole grid of cells, from one sub-map into the next; the
    // focus stops at the outer edge.
    const TMapLayout l = MapLayout(FNumVars);
    // Arrow keys move by place on the map and not by row number, so the row is turned into a place
    // and back again.
    const TMapPlace at = PlaceOfRow(FFocusRow, FNumVars);
    // Counts columns across the sub-maps as one line: with two sub-maps four cells wide, a step
    // right from column 3 of the first gives 4, which is column 0 of the second, and the clamp
    // stops at 7.
    const int x = Clamp(at.MapCol * l.CellCols + at.Col + dx, 0, l.MapCols * l.CellCols - 1);
    const int y = Clamp(at.MapRow * l.CellRows + at.Row + dy, 0, l.MapRows * l.CellRows - 1);
    FFocusRow = RowAtPlace({x / l.CellCols, y / l.CellRows, x % l.CellCols, y % l.CellRows}, FNumVars);
    PbMap->Invalidate();
}

// Typed marks set the focused cell and leave the focus where it is. Characters without a meaning
// here keep their Key value.
void TFrmKarnaugh::PbMapKeyPress(char &Key) {
    switch (Key) {
    case '0': Edit(FFocusRow, TCellEdit::ceSetFalse); break;
    case '1': Edit(FFocusRow, TCellEdit::ceSetTrue); break;
    case '?': case 'x': case 'X': case '-': Edit(FFocusRow, TCellEdit::ceSetDontCare); break;
    default: return;
    }
    Key = 0;
}

// ---- export -------------------------------------------------------------

bool TFrmKarnaugh::SaveMap(const std::string &FileName) {
    std::string lower = FileName;
    // The character goes in as unsigned char because std::tolower is undefined for negative
    // values, which bytes beyond ASCII can have in a signed char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The length is tested first, because size() - 4 would wrap round for a shorter name.
    const bool svg = lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".svg") == 0;
    const bool saved = svg ? PbMap->SaveAsSvg(FileName, Text::Caption()) : PbMap->SaveAsPng(FileName);
    LblStatus->SetCaption((saved ? Text::Saved() : Text::CouldNotWrite()) + FileName);
    return saved;
}

void TFrmKarnaugh::ButtonSaveClick() {
    TSaveDialog dialog;
    dialog.Title = Text::SaveTitle();
    dialog.Filter = Text::SaveFilter();
    dialog.FileName = Text::SaveName();
    // A cancelled dialog leaves the file system and the status label as they were.
    if (!dialog.Execute(*this))
        return;
    std::string name = dialog.FileName;
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto endsWith = [&](const char *suffix) {
        const std::string s = suffix;
        return lower.size() >= s.size() && lower.compare(lower.size() - s.size(), s.size(), s) == 0;
    };
    // A name with neither ending gets ".svg", so "map" becomes "map.svg" and "map.jpg" becomes
    // "map.jpg.svg", while "MAP.PNG" stays as typed. Without this, SaveMap would write such a name
    // as PNG.
    if (!endsWith(".svg") && !endsWith(".png"))
        name += ".svg";
    SaveMap(name);
}

void TFrmKarnaugh::ButtonCopyClick() {
    PbMap->CopyImage();
    LblStatus->SetCaption(Text::Copied());
}
