/*
 * Builds the map window and keeps one scene of cells, loops and highlight in step with the table,
 * the form and the result picked. An edit goes out to the host and comes back through
 * TableChanged, which leads to recompute for the fast cover and a restarted background search for
 * the minimum. chooseLoops then picks the cover to draw and passes it on to the term list, the
 * expression, the costs and the map. The search reports back on the window's thread and enters at
 * the same chooseLoops, so drawing has one path. Copy and Save render that scene as a picture.
 */
#include "MapWindow.h"

#include "CountedText.h"
#include "MapPicture.h"
#include "MapView.h"
#include "Notation.h"
#include "TermListModel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>

#include <algorithm>

namespace windows {

namespace {

constexpr int PlaceGap = 8;  // between the main window and the map beside it

// The expression of the loops, its terms kept whole where it wraps; what
// is copied from it is the expression as written.
class ExpressionBox : public QPlainTextEdit {
protected:
    QMimeData *createMimeDataFromSelection() const override {
        auto *data = new QMimeData;
        // selectedText() marks line breaks with the paragraph separator U+2029, which other
        // programs may not take as a newline. The joiners that termsKeptWhole put in for wrapping
        // are taken out here, so the pasted text matches m_expression.
        data->setText(withoutJoiners(textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n')));
        return data;
    }
};

// Asks for room for the whole map at its view's preferred cells, where a
// plain scroll area asks for a fixed few hundred pixels.
class MapArea : public QScrollArea {
public:
    QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        // The frame is drawn on both sides, so its width counts twice. Before a widget is set, the
        // scroll area's own hint stands.
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
};

}  // namespace

// The order matters: the widgets are made, then laid out, then connected, and last the first table
// is loaded, which writes to nearly all of them. The window is still hidden at that point, so
// loading the table draws the fast result but starts no search.
MapWindow::MapWindow(QWidget *owner, TMapHost &host)
    : QWidget(owner, Qt::Window), m_host(host), m_greedyCover(std::make_unique<core::TGreedyCover>()) {
    setWindowTitle(tr("Karnaugh map"));
    // The map and the expressions read left to right in every language.
    setLayoutDirection(Qt::LeftToRight);

    m_formBox = new QComboBox;
    // The order of the entries is a contract: productOfSums() reads index 1 as loops of 0s, and
    // Open and ShowCover set the index by the same rule. minimalChosen() relies on the order of
    // the next box in the same way.
    m_formBox->addItems({tr("Sum of products: loops of 1s"), tr("Product of sums: loops of 0s")});
    m_formBox->setAccessibleName(tr("Form of the result"));
    m_resultBox = new QComboBox;
    m_resultBox->addItems({tr("As the buttons give it"), tr("Minimal")});
    m_resultBox->setAccessibleName(tr("Which result"));
    m_resultBox->setToolTip(tr("The buttons' fast result, which can have more terms than the minimum, or the "
                               "proven minimum: the fewest terms, then the fewest literals"));
    m_rowNumbers = new QCheckBox(tr("Row numbers"));
    m_rowNumbers->setChecked(true);

    m_statusLabel = new QLabel;
    m_statusLabel->setWordWrap(true);
    // The view holds a reference to m_scene, not a copy. A change to the scene is therefore seen
    // by the view at once, but shows only after sceneChanged() or update() is called on it.
    m_view = new MapView(m_scene);
    m_view->setAccessibleName(tr("Karnaugh map"));
    m_view->setAccessibleDescription(
        tr("The truth table as a map. A left click on a cell toggles it between 0 and 1, a right click steps it "
           "through 0, 1 and ?; the arrow keys move the focused cell, 0, 1, ?, x or - set it, Space steps it."));
    m_mapArea = new MapArea;
    m_mapArea->setWidget(m_view);
    // The view grows with the area, and scroll bars appear once the area is smaller than the
    // view's minimum size hint.
    m_mapArea->setWidgetResizable(true);
    m_mapArea->setFrameShape(QFrame::NoFrame);
    m_mapArea->setMinimumSize(160, 120);

    m_expressionBox = new ExpressionBox;
    m_expressionBox->setReadOnly(true);
    m_expressionBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_expressionBox->setAccessibleName(tr("Expression of the loops"));
    m_expressionBox->setTabChangesFocus(true);
    const int lines = m_expressionBox->fontMetrics().lineSpacing();
    // Between two and five lines of text and 10 pixels more: with a line spacing of 16 the box is
    // 42 to 90 pixels high, and a longer expression scrolls.
    m_expressionBox->setMinimumHeight(2 * lines + 10);
    m_expressionBox->setMaximumHeight(5 * lines + 10);
    m_costLabel = new QLabel;
    m_costLabel->setWordWrap(true);
    m_costLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_costLabel->setAccessibleDescription(tr("Cost of both results"));
    m_costLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_terms = new TermListModel(this);
    m_termList = new QListView;
    m_termList->setModel(m_terms);
    m_termList->setAccessibleName(tr("Terms of the result"));
    m_termList->setAccessibleDescription(
        tr("Each term with its loop's number and colour; select or point at one to show its loop."));
    m_termList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list emits entered() without a pressed button only while the mouse is tracked; without
    // this, pointing at a term would highlight nothing.
    m_termList->setMouseTracking(true);
    m_termList->viewport()->setMouseTracking(true);
    m_termList->setUniformItemSizes(true);
    m_termList->setTextElideMode(Qt::ElideRight);
    m_termList->setIconSize(QSize(58, 18));
    m_termList->setMinimumHeight(m_termList->fontMetrics().height() * 2 + 24);
    m_termList->viewport()->installEventFilter(this);
    m_copyButton = new QPushButton(tr("Copy"));
    m_copyButton->setToolTip(tr("Copy the map with its expression to the clipboard as an image"));
    m_saveButton = new QPushButton(tr("Save..."));
    m_saveButton->setToolTip(tr("Save the map with its expression as an SVG picture or a PNG image"));

    // The map on the left takes the room there is; the panel on the right
    // keeps its controls' width.
    auto *mapColumn = new QVBoxLayout;
    mapColumn->addWidget(m_statusLabel);
    mapColumn->addWidget(m_mapArea, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_copyButton);
    buttons->addWidget(m_saveButton);
    auto *panel = new QVBoxLayout;
    panel->addWidget(m_formBox);
    panel->addWidget(m_resultBox);
    panel->addWidget(m_rowNumbers);
    panel->addWidget(m_expressionBox);
    panel->addWidget(m_costLabel);
    panel->addWidget(m_termList, 1);
    panel->addLayout(buttons);
    auto *window = new QHBoxLayout(this);
    window->setContentsMargins(6, 6, 6, 6);
    window->setSpacing(6);
    mapColumn->setSpacing(4);
    panel->setSpacing(4);
    window->addLayout(mapColumn, 1);
    window->addLayout(panel, 0);

    // Tab order can be set only between widgets of one window, so this has to follow the layouts,
    // which make the controls children of this window.
    setTabOrder(m_formBox, m_resultBox);
    setTabOrder(m_resultBox, m_rowNumbers);
    setTabOrder(m_rowNumbers, m_view);
    setTabOrder(m_view, m_expressionBox);
    setTabOrder(m_expressionBox, m_termList);
    setTabOrder(m_termList, m_copyButton);
    setTabOrder(m_copyButton, m_saveButton);

    connect(m_formBox, &QComboBox::currentIndexChanged, this, [this] { recompute(); });
    // Both results are kept side by side, so a switch needs no new computation. A solution handed
    // in by ShowCover is dropped: after a choice by hand the box means this window's own results.
    connect(m_resultBox, &QComboBox::currentIndexChanged, this, [this] {
        m_chosen.reset();
        chooseLoops();
    });
    connect(m_rowNumbers, &QCheckBox::toggled, this, [this](bool on) {
        m_scene.rowNumbers = on;
        m_view->sceneChanged();
    });
    // The scene is left alone here. The host changes the table and calls TableChanged, so that
    // undo and the map cannot drift apart.
    connect(m_view, &MapView::cellEdited, this, [this](int row, TCellEdit edit) { m_host.EditCell(row, edit); });
    connect(m_termList, &QListView::entered, this, [this](const QModelIndex &index) { setHoverTerm(index.row()); });
    connect(m_termList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { highlightChanged(); });
    connect(m_copyButton, &QPushButton::clicked, this, &MapWindow::copy);
    connect(m_saveButton, &QPushButton::clicked, this, &MapWindow::save);

    const auto shortcut = [this](const QKeySequence &keys, auto action) {
        auto *s = new QShortcut(keys, this);
        connect(s, &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::Key_Escape), [this] { close(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { m_host.Undo(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { m_host.Redo(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { m_host.Redo(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_V), [this] { m_host.Paste(); });
    shortcut(QKeySequence(Qt::Key_F1), [this] { m_host.ShowHelp(); });

    // Both callbacks arrive on the window's thread, the progress as a queued call and the end
    // through the future's watcher, so they may touch widgets and members without a lock.
    m_search.OnProgress = [this] { searchProgressed(); };
    m_search.OnFinished = [this](const core::TMinimalResult &result) { searchFinished(result); };

    fitCostRoom();
    TableChanged(3);
}

MapWindow::~MapWindow() {
    // The callbacks capture this window. They are cleared before the members and child widgets go,
    // so that winding down the search cannot call into a window half destroyed.
    m_search.OnProgress = nullptr;
    m_search.OnFinished = nullptr;
}

// ---- opening and placing ------------------------------------------------

void MapWindow::Open(const std::optional<TResultKind> &kind) {
    // Without a kind the window just comes to the front with the choices it had.
    if (kind) {
        // One recompute for both choices.
        const QSignalBlocker blockForm(m_formBox), blockResult(m_resultBox);
        const int form = kind->Form == core::TResultForm::rfProductOfSums ? 1 : 0;
        const bool formChanged = m_formBox->currentIndex() != form;
        m_formBox->setCurrentIndex(form);
        m_resultBox->setCurrentIndex(kind->Minimal ? 1 : 0);
        // A new form needs a new cover and a new search. If only the result changed, both covers
        // still hold and a running search goes on, so choosing again is enough.
        if (formChanged)
            recompute();
        else
            chooseLoops();
    }
    // A solution set by ShowCover survives when the minimal result is asked for, and is forgotten
    // otherwise. Doing this after chooseLoops() is harmless, since that reads m_chosen only for
    // the minimal result.
    if (kind && !kind->Minimal)
        m_chosen.reset();
    if (!m_placed) {
        m_placed = true;
        placeBesideOwner();
    }
    show();
    raise();
    activateWindow();
}

// Beside the main window, right or left, when the room there takes this
// window with its whole map at the smallest cells; else where the window
// manager puts it: a map that opens scrolled beside the main window hides
// more than it shows. Never larger than the screen's room.
void MapWindow::placeBesideOwner() {
    QWidget *owner = parentWidget();
    const QScreen *screen = owner ? owner->screen() : this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Before it is first shown this window's frame is not known: the main
    // window's is its measure.
    const QSize frame = owner ? owner->frameGeometry().size() - owner->size() : QSize(0, 0);
    // The screen limits the wish, but the minimum has the last word, so on a very small screen the
    // window may still exceed the free area.
    QSize size = sizeHint().boundedTo(area.size() - frame).expandedTo(minimumSizeHint());
    if (!owner) {
        resize(size);
        return;
    }
    const QRect main = owner->frameGeometry();
    // The width with the map at its smallest cells: the preferred width with the view's preferred
    // part swapped for its minimum. With a hint of 900, a view of 600 that can shrink to 350 and a
    // frame of 16, this is 900 - 600 + 350 + 16 = 666.
    const int whole = std::max(minimumSizeHint().width(),
                               sizeHint().width() - m_view->sizeHint().width() + m_view->minimumSizeHint().width()) +
                      frame.width();
    // QRect::right() is the last pixel inside, so the difference counts the free pixels exactly.
    // With the area ending at 1919 and the main window at 1199, 712 remain after the gap. That
    // takes a whole of 666: the width is cut to 712 - 16 = 696 and x becomes 1199 + 1 + 8 = 1208.
    const int right = area.right() - main.right() - PlaceGap;
    const int left = main.left() - area.left() - PlaceGap;
    int x = -1;
    if (right >= whole) {
        size.setWidth(std::min(size.width(), right - frame.width()));
        x = main.right() + 1 + PlaceGap;
    } else if (left >= whole) {
        size.setWidth(std::min(size.width(), left - frame.width()));
        // move() places the outer corner of the frame, so the frame's width is taken off along
        // with the window's own.
        x = main.left() - PlaceGap - size.width() - frame.width();
    }
    resize(size);
    // x is still -1 when neither side had room; the window is then resized but not moved.
    if (x >= 0) {
        // The top lines up with the main window's unless the bottom would leave the area. The
        // inner max keeps the upper limit from falling below the lower one, which std::clamp does
        // not allow; a window too tall starts at the top of the area.
        const int y = std::clamp(main.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height() - frame.height()));
        move(x, y);
    }
}

void MapWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // This catches up on a search that restartSearch() put off while the window was hidden. A
    // minimum already proven for this table is kept and not searched for again.
    if (!m_minimalKnown && !searching())
        restartSearch();
}

// A hidden map searches for nothing; opening it starts the search again.
void MapWindow::hideEvent(QHideEvent *event) {
    m_search.Stop();
    // A start already queued cannot be recalled, so clearing the flag makes startPendingSearch()
    // return without doing anything.
    m_searchPending = false;
    // A cover not proven is dropped, since the search behind it is gone; with m_minimalKnown
    // false, the next show begins a new one.
    if (!m_minimalProven) {
        m_minimalKnown = false;
        m_minimal.clear();
    }
    QWidget::hideEvent(event);
}

void MapWindow::changeEvent(QEvent *event) {
    // The list is filled again because its terms are made for a dark or a light palette.
    if (event->type() == QEvent::PaletteChange)
        m_terms->setTerms(m_scene.loops, m_scene.numVars, m_scene.productOfSums, isDark(palette()));
    if (event->type() == QEvent::FontChange)
        fitCostRoom();
    QWidget::changeEvent(event);
}

// The cost wraps within the panel's width, which its other controls set;
// its room holds the longest cost, two lines each wrapped once.
void MapWindow::fitCostRoom() {
    m_costLabel->setMinimumHeight(4 * m_costLabel->fontMetrics().lineSpacing());
}

// ---- the result ---------------------------------------------------------

bool MapWindow::productOfSums() const { return m_formBox->currentIndex() == 1; }

bool MapWindow::minimalChosen() const { return m_resultBox->currentIndex() == 1; }

void MapWindow::TableChanged(int numVars) {
    m_scene.numVars = core::ClampNumVars(numVars);
    // The whole table is copied whatever the number of variables; the functions that read the
    // cells get numVars and keep to the rows in use.
    std::copy(std::begin(core::Table), std::end(core::Table), m_scene.cells.begin());
    // A message about a picture saved or copied belongs to the map before this change.
    m_actionStatus.clear();
    recompute();
}

void MapWindow::ShowCover(const TResultKind &kind, const std::vector<core::TTerm> &terms) {
    {
        // The signals of both boxes are blocked in this inner scope, because their handlers would
        // reset m_chosen and draw an intermediate state.
        const QSignalBlocker blockForm(m_formBox), blockResult(m_resultBox);
        const int form = kind.Form == core::TResultForm::rfProductOfSums ? 1 : 0;
        const bool formChanged = m_formBox->currentIndex() != form;
        m_formBox->setCurrentIndex(form);
        m_resultBox->setCurrentIndex(kind.Minimal ? 1 : 0);
        if (formChanged)
            recompute();
    }
    // This has to follow recompute(), which clears m_chosen. It is drawn only if the kind is
    // minimal; for the other result chooseLoops() passes over it.
    m_chosen = withConstantLoop(terms);
    chooseLoops();
}

// The form must reach the scene before anything is drawn. restartSearch() comes before
// chooseLoops() because it discards the minimum of the former table, which would otherwise be
// drawn over the new cells. Until a new cover is found, the greedy one stands in.
void MapWindow::recompute() {
    m_chosen.reset();
    m_scene.productOfSums = productOfSums();
    core::Simplify(m_scene.cells.data(), m_scene.numVars,
                   productOfSums() ? core::TResultForm::rfProductOfSums : core::TResultForm::rfSumOfProducts,
                   *m_greedyCover);
    m_greedy = withConstantLoop({m_greedyCover->Terms, m_greedyCover->Terms + m_greedyCover->Count});
    restartSearch();
    chooseLoops();
}

// A constant has no terms; when it is the constant the loops stand for (1
// for loops of 1s, 0 for loops of 0s), the whole map is one loop.
std::vector<core::TTerm> MapWindow::withConstantLoop(std::vector<core::TTerm> terms) const {
    if (!terms.empty())
        return terms;
    const bool one = core::HasOne(m_scene.cells.data(), m_scene.numVars);
    const auto cells = m_scene.cells.begin();
    const bool zero = std::find(cells, cells + core::RowCount(m_scene.numVars), core::cvFalse) !=
                      cells + core::RowCount(m_scene.numVars);
    // With no terms, loops of 1s need at least one 1, and loops of 0s need a 0 and no 1. A map of
    // 1s gets the loop for sums of products and none for products of sums; a map of nothing but ?
    // gets none in either form. A term with Mask 0 fixes no variable and so covers each cell.
    if (productOfSums() ? !one && zero : one)
        terms.push_back({0, 0});
    return terms;
}

void MapWindow::chooseLoops() {
    // A current row without a selection does not count: it is merely where the keyboard starts.
    const int selected = m_termList->currentIndex().isValid() && m_termList->selectionModel()->hasSelection()
                             ? m_termList->currentIndex().row()
                             : -1;
    // For the minimal result a solution handed in comes first, then the best cover the search has
    // found, then the greedy one, so the map has loops to show while the search is young.
    m_scene.setLoops(minimalChosen() && m_chosen ? *m_chosen : minimalChosen() && m_minimalKnown ? m_minimal : m_greedy);
    {
        // Refilling the list changes the selection on the way. The signals are held back and
        // highlightChanged() runs once below, when the list and the scene agree again.
        const QSignalBlocker block(m_termList->selectionModel());
        m_terms->setTerms(m_scene.loops, m_scene.numVars, m_scene.productOfSums, isDark(palette()));
        const int count = m_terms->rowCount();
        // The selection is kept by row, not by term. With row 4 selected and only three new terms,
        // row 0 becomes the current one without being selected, so the arrow keys have a start but
        // no loop is highlighted.
        if (selected >= 0 && selected < count)
            m_termList->setCurrentIndex(m_terms->index(selected));
        else if (count > 0)
            m_termList->selectionModel()->setCurrentIndex(m_terms->index(0), QItemSelectionModel::NoUpdate);
    }
    if (m_hoverTerm >= static_cast<int>(m_scene.loops.size()))
        m_hoverTerm = -1;
    highlightChanged();
    showResult();
}

QString MapWindow::costOf(const std::vector<core::TTerm> &terms) const {
    int literals = 0;
    for (const core::TTerm &term : terms)
        literals += core::LiteralCount(term);
    const int count = static_cast<int>(terms.size());
    return Counted(count, tr("1 term"), tr("%1 terms")) + ", " + Counted(literals, tr("1 literal"), tr("%1 literals"));
}

void MapWindow::showResult() {
    const std::vector<core::TTerm> &loops = m_scene.loops;
    // A single loop over the whole map stands for a constant. It is written as an empty list of
    // terms, and the HasOne argument then tells the 1 from the 0.
    const bool constant = loops.size() == 1 && loops[0].Mask == 0;
    const std::vector<core::TTerm> written = constant ? std::vector<core::TTerm>{} : loops;
    m_expression = QString::fromStdString(core::WriteExpression(
        written, m_scene.numVars, productOfSums() ? core::TResultForm::rfProductOfSums : core::TResultForm::rfSumOfProducts,
        core::HasOne(m_scene.cells.data(), m_scene.numVars), core::TNotation::nPlain));
    m_costText = tr("as the buttons: ") + costOf(m_greedy) + "\n" + tr("minimal: ");
    // This covers a hidden window too, where no search runs until it is shown. Both costs are
    // given whichever result is drawn, so they can be compared.
    if (!m_minimalKnown)
        m_costText += tr("searching...");
    else if (searching())
        m_costText += costOf(m_minimal) + tr(" so far");
    else
        m_costText += costOf(m_minimal) + (m_minimalProven ? QString() : tr(", not proven"));
    // The box gets a copy prepared for wrapping; m_expression stays plain for the picture and for
    // expressionText().
    m_expressionBox->setPlainText(termsKeptWhole(m_expression));
    m_costLabel->setText(m_costText);
    setStatus(m_actionStatus);
    m_view->sceneChanged();
}

QString MapWindow::statusText() const { return m_statusLabel->text(); }

// What the map says above itself: how the search goes while the minimal
// result is chosen, else what Save or Copy did last.
void MapWindow::setStatus(const QString &status) {
    QString text = status;
    // A message from Copy or Save takes precedence and stays until TableChanged() clears it; the
    // state of the search fills the label only when there is none.
    if (minimalChosen() && text.isEmpty()) {
        if (searching() && !m_minimalKnown)
            text = tr("Searching for the minimum...");
        else if (searching())
            text = tr("Searching for the minimum: the map shows the best cover so far, no fewer than %1.")
                       .arg(Counted(m_minimalBound, tr("1 term"), tr("%1 terms")));
        else if (m_minimalKnown && !m_minimalProven)
            text = tr("Not proven minimal: the search stopped at its step limit.");
    }
    m_statusLabel->setText(text);
}

// ---- the minimal result, off the window's thread -------------------------

void MapWindow::restartSearch() {
    // Once stopped, the old run can no longer report: the search compares a report's run with its
    // current one, and there is none. So the fields cleared below cannot be filled again from the
    // former table.
    m_search.Stop();
    m_minimalKnown = false;
    m_minimalProven = false;
    m_minimal.clear();
    if (!isVisible())
        return;  // started again when the window shows
    // Once the events queued now are handled: the edit is painted first, and
    // a burst of edits starts one search, not one each.
    if (!m_searchPending) {
        m_searchPending = true;
        QMetaObject::invokeMethod(this, &MapWindow::startPendingSearch, Qt::QueuedConnection);
    }
}

void MapWindow::startPendingSearch() {
    // Hiding and showing the window quickly can leave two of these calls queued. The first starts
    // the search and clears the flag, the second ends here.
    if (!m_searchPending)
        return;
    m_searchPending = false;
    // The scene is read now, not when the start was queued, so three quick edits lead to one
    // search of the third table. Start() takes its own copy of the cells, which later edits do not
    // reach.
    m_search.Start(m_scene.cells.data(), m_scene.numVars,
                   productOfSums() ? core::TResultForm::rfProductOfSums : core::TResultForm::rfSumOfProducts);
}

void MapWindow::searchProgressed() {
    const core::TMinimalResult best = m_search.BestSoFar();
    // A negative count means that no cover has been found yet, so the greedy one stays on the map.
    if (m_search.Progress().BestTerms < 0)
        return;
    const std::vector<core::TTerm> cover = withConstantLoop(best.Terms);
    // Reports are queued and read the latest state, so two may find the same cover; the second
    // would refill the list for nothing. A better bound alone does count, because the status line
    // quotes it.
    if (m_minimalKnown && cover == m_minimal && best.LowerBound == m_minimalBound)
        return;
    m_minimalKnown = true;
    m_minimal = cover;
    m_minimalBound = best.LowerBound;
    chooseLoops();
}

// The search has let go of its run before it calls this, so searching() is already false and the
// cost is shown as final. The fields are set before chooseLoops(), which leads to the texts that
// read them.
void MapWindow::searchFinished(const core::TMinimalResult &result) {
    m_minimalKnown = true;
    m_minimal = withConstantLoop(result.Terms);
    m_minimalBound = result.LowerBound;
    m_minimalProven = result.Proven;
    chooseLoops();
}

// ---- the list of terms --------------------------------------------------

bool MapWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_termList->viewport()) {
        if (event->type() == QEvent::Leave)
            setHoverTerm(-1);
        else if (event->type() == QEvent::MouseMove &&
                 !m_termList->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint()).isValid())
            setHoverTerm(-1);
    }
    return QWidget::eventFilter(watched, event);
}

void MapWindow::setHoverTerm(int term) {
    if (term == m_hoverTerm)
        return;
    m_hoverTerm = term;
    highlightChanged();
}

// The loop pointed at in the list, else the one selected there.
void MapWindow::highlightChanged() {
    int highlighted = m_hoverTerm;
    // value(0) gives an invalid index for an empty list, and its row of -1 means no highlight.
    if (highlighted < 0 && m_termList->selectionModel()->hasSelection())
        highlighted = m_termList->selectionModel()->selectedIndexes().value(0).row();
    if (highlighted >= static_cast<int>(m_scene.loops.size()))
        highlighted = -1;
    if (highlighted == m_scene.highlighted)
        return;
    m_scene.highlighted = highlighted;
    // A highlight moves no cell or loop, so a repaint is enough and the map is not told of a
    // changed scene.
    m_view->update();
}

int MapWindow::focusedRow() const { return m_view->focusRow(); }

QRect MapWindow::cellRect(int row) const {
    const core::TRect r = m_view->geometry().CellOfRow(row);
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

QRect MapWindow::termRowRect(int term) const { return m_termList->visualRect(m_terms->index(term)); }

// ---- copy and save --------------------------------------------------------

// "Minimal sum of products: 3 terms, 6 literals", under the picture.
QString MapWindow::captionCost() const {
    QString kind;
    if (minimalChosen() && m_minimalKnown) {
        kind = productOfSums() ? tr("Minimal product of sums") : tr("Minimal sum of products");
        if (searching())
            kind += tr(", the best found so far");
        else if (!m_minimalProven)
            kind += tr(", not proven");
    } else {
        kind = productOfSums() ? tr("Product of sums as the buttons give it")
                               : tr("Sum of products as the buttons give it");
    }
    return kind + ": " + costOf(m_scene.loops);
}

std::unique_ptr<MapPicture> MapWindow::picture() const {
    // The picture is drawn with the cell size the view has now, so its scale follows the size of
    // the window.
    return std::make_unique<MapPicture>(m_scene, m_view->geometry().Cell, m_view->font(), m_expression, captionCost(),
                                        palette());
}

void MapWindow::copy() {
    const std::unique_ptr<MapPicture> map = picture();
    const QImage image = map->image();
    // The check comes before the clipboard is touched, so what was on it survives a failure.
    if (image.isNull()) {
        QMessageBox::warning(this, tr("Copy"),
                             tr("No image of the map could be made: %1 x %2 pixels need more memory than there is.")
                                 .arg(qRound(map->size().width() * map->imageRatio()))
                                 .arg(qRound(map->size().height() * map->imageRatio())));
        return;
    }
    auto *data = new QMimeData;
    data->setImageData(image);
    data->setData(QStringLiteral("image/svg+xml"), map->svg(windowTitle()));
    // The clipboard takes ownership of data. It offers an image and an SVG of the same map, and
    // the program pasted into picks the one it can use.
    QGuiApplication::clipboard()->setMimeData(data);
    m_actionStatus = tr("The map is on the clipboard as an image.");
    setStatus(m_actionStatus);
}

// The type is the one chosen in the dialog; a name without its ending
// gets it.
void MapWindow::save() {
    const QString svgFilter = tr("SVG picture (*.svg)"), pngFilter = tr("PNG image (*.png)");
    QFileDialog dialog(this, tr("Save the map"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({svgFilter, pngFilter});
    dialog.selectFile(tr("karnaugh-map"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The filter is recognised by its translated text, so the same strings must be used for the
    // dialog and for this comparison.
    const PictureType type = dialog.selectedNameFilter() == pngFilter ? PictureType::Png : PictureType::Svg;
    const QString ending = type == PictureType::Png ? QStringLiteral(".png") : QStringLiteral(".svg");
    QString name = dialog.selectedFiles().front();
    // Case does not matter, so map.SVG stays as it is, while map.png saved as SVG becomes
    // map.png.svg: the type chosen wins over the ending typed.
    if (!name.endsWith(ending, Qt::CaseInsensitive))
        name += ending;
    saveTo(name, type);
}

bool MapWindow::saveTo(const QString &fileName, PictureType type) {
    const std::unique_ptr<MapPicture> map = picture();
    // QSaveFile writes to a temporary file and replaces the target at commit(), so a failure on
    // the way leaves an existing file as it was.
    QSaveFile file(fileName);
    QString error;
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
    } else if (type == PictureType::Svg) {
        const QByteArray svg = map->svg(windowTitle());
        // A short write counts as a failure too, not just an error code of -1.
        if (file.write(svg) != svg.size())
            error = file.errorString();
    } else {
        const QImage image = map->image();
        QImageWriter writer(&file, "png");
        if (image.isNull())
            error = tr("no image of %1 x %2 pixels could be made")
                        .arg(qRound(map->size().width() * map->imageRatio()))
                        .arg(qRound(map->size().height() * map->imageRatio()));
        else if (!writer.write(image))
            error = writer.errorString();
    }
    // The first error wins and prevents the commit. The commit itself can fail as well, and then
    // its reason is the one shown.
    if (error.isEmpty() && !file.commit())
        error = file.errorString();
    if (!error.isEmpty()) {
        file.cancelWriting();
        QMessageBox::warning(this, tr("Save the map"),
                             tr("The map could not be saved to %1: %2.").arg(QDir::toNativeSeparators(fileName), error));
        return false;
    }
    m_actionStatus = tr("Saved %1").arg(QDir::toNativeSeparators(fileName));
    setStatus(m_actionStatus);
    return true;
}

}  // namespace windows
