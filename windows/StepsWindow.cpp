/*
 * Shows how the current table is minimized, section by section, and hands a chosen minimal
 * solution to the main window through its host. A change of table, form or kind marks the window
 * dirty and, while it is visible, queues build(). That makes small greedy workings at once and the
 * others on a pool thread, and showWorking fills the pages from the result, which the report is
 * written from too. Cancelled builds stay in m_stale until they end, and finished ones in m_done
 * until the next build, because a run must not be destroyed inside its own watcher's signal.
 */
#include "StepsWindow.h"

#include "CountedText.h"
#include "Notation.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <numeric>

namespace windows {

namespace {

using Working = std::shared_ptr<const core::TWorking>;

QString numbers(const std::vector<int> &values) {
    QStringList list;
    for (int value : values)
        list << QString::number(value);
    return list.join(QStringLiteral(", "));
}

QString binary(int row, int n) { return QString::fromStdString(core::BinaryText(static_cast<std::uint32_t>(row), n)); }

// "abc": the variables over a binary column.
QString letters(int n) {
    QString text;
    for (int v = 0; v < n; ++v)
        text += QChar('a' + v);
    return text;
}

StepsCell cell(QString text, QString toolTip = {}) {
    StepsCell c;
    c.text = std::move(text);
    c.toolTip = std::move(toolTip);
    return c;
}

StepsCell number(qint64 value) {
    StepsCell c;
    c.text = QString::number(value);
    c.right = true;
    return c;
}

StepsCell fixed(QString text) {
    StepsCell c;
    c.text = std::move(text);
    c.fixed = true;
    return c;
}

// The view gets no parent here: adding it to a page's layout gives it one, and with it an owner.
// setModel takes no ownership, so the model stays with the window.
QTableView *tableView(QAbstractItemModel *model, const QString &name) {
    auto *view = new QTableView;
    view->setModel(model);
    view->setAccessibleName(name);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    // Tab leaves the table for the next widget instead of going cell by cell; the arrow keys still
    // move inside it.
    view->setTabKeyNavigation(false);
    view->verticalHeader()->setVisible(false);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return view;
}

QLabel *noteLabel() {
    auto *label = new QLabel;
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget *page(std::initializer_list<QWidget *> widgets, QWidget *stretched) {
    auto *widget = new QWidget;
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // A page whose widgets all cap their heights is capped too.
    layout->setSizeConstraint(QLayout::SetMaximumSize);
    for (QWidget *w : widgets)
        layout->addWidget(w, w == stretched ? 1 : 0);
    return widget;
}

int header(QTableView *view) { return view->horizontalHeader()->sizeHint().height(); }

// At least five rows show (fewer when it has fewer), so that an open
// section reads: the sections scroll together when they need more room.
void capHeight(QTableView *view) {
    // length() is the height of all rows in pixels. With rows of 22 pixels, 3 rows make 66, so the
    // least and the greatest height are equal and the table shows whole; 10 rows make 220, and the
    // view may shrink to the 110 of five rows but grow no further than all ten. The chrome comes
    // on top of both.
    const int rows = view->verticalHeader()->length();
    const int five = std::min(rows, 5 * view->verticalHeader()->defaultSectionSize());
    // The header, the frame on both sides and a horizontal scroll bar, counted even when none
    // shows, so that one that appears does not take the room of a row.
    const int chrome = header(view) + 2 * view->frameWidth() + view->horizontalScrollBar()->sizeHint().height();
    view->setMinimumHeight(chrome + five);
    view->setMaximumHeight(chrome + rows);
}

// Sizes a table's columns to their texts, from font metrics; the widest a
// view asks for is capped, so a long text elides and shows whole in its tooltip.
// Its height is capped at its rows' (with room for a scroll bar), so that a
// short section leaves the rest of the room to the others.
void fitColumns(QTableView *view) {
    const int most = view->fontMetrics().averageCharWidth() * 48;
    QHeaderView *header = view->horizontalHeader();
    // The last column is left out: it stretches to the view's edge, so a width set here would not
    // hold.
    for (int c = 0; c + 1 < view->model()->columnCount(); ++c) {
        view->resizeColumnToContents(c);
        if (header->sectionSize(c) > most)
            header->resizeSection(c, most);
    }
    capHeight(view);
}

core::TReportFormat formatOfName(const QString &fileName) {
    // suffix() takes what follows the last dot, so "a.b.md" is Markdown; a name with no ending or
    // an unknown one gives plain text.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("md") || suffix == QLatin1String("markdown"))
        return core::TReportFormat::rpMarkdown;
    if (suffix == QLatin1String("tex"))
        return core::TReportFormat::rpLatex;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return core::TReportFormat::rpHtml;
    return core::TReportFormat::rpText;
}

}  // namespace

// A build off the window's thread: its builder, shared with the thread so
// that it lives until the build ends, and the watcher that reports the end.
struct StepsWindow::Run {
    unsigned generation = 0;
    std::shared_ptr<core::TWorkingBuilder> builder;
    QFutureWatcher<Working> watcher;
};

// Makes the widgets and models once, for both kinds of result: a later working refills the models,
// and setPages hides the sections that do not belong to it. Qt::Window gives the widget a frame of
// its own although it has a parent.
StepsWindow::StepsWindow(QWidget *owner, TStepsHost &host) : QWidget(owner, Qt::Window), m_host(host) {
    setWindowTitle(tr("Steps"));
    setLayoutDirection(Qt::LeftToRight);  // the tables, binary and expressions read left to right

    m_formBox = new QComboBox;
    // The order of the entries is a contract with kind() and Open(), which take index 1 for a
    // product of sums here and for the minimal result in the next box.
    m_formBox->addItems({tr("Sum of products: covers the 1 cells"), tr("Product of sums: covers the 0 cells")});
    m_formBox->setAccessibleName(tr("Form of the result"));
    m_kindBox = new QComboBox;
    m_kindBox->addItems({tr("As the buttons give it"), tr("Minimal")});
    m_kindBox->setAccessibleName(tr("Which result"));
    m_kindBox->setToolTip(tr("The buttons' fast result, every prime then the redundant ones dropped, or the proven "
                             "minimum: the fewest terms, then the fewest literals"));
    m_resultLabel = noteLabel();
    m_resultLabel->setAccessibleName(tr("Result"));
    m_expressionLine = new QLineEdit;
    m_expressionLine->setReadOnly(true);
    m_expressionLine->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_expressionLine->setAccessibleName(tr("Expression of the result"));
    m_statusLabel = noteLabel();
    m_busy = new QProgressBar;
    // A range from 0 to 0 makes the bar show activity without a percentage, as the window is not
    // told how far a build has come.
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->setMaximumHeight(fontMetrics().height() / 2 + 2);
    m_busy->setAccessibleName(tr("Working"));
    m_busy->hide();

    m_cells = new StepsTableModel(this);
    m_primes = new StepsTableModel(this);
    m_trials = new StepsTableModel(this);
    m_reductions = new StepsTableModel(this);
    m_solutions = new StepsTableModel(this);
    m_chart = new PrimeChartModel(this);
    m_combination = new QStandardItemModel(this);

    m_cellsPage = page({tableView(m_cells, tr("Cells"))}, nullptr);
    static_cast<QVBoxLayout *>(m_cellsPage->layout())->setStretch(0, 1);
    m_primesPage = page({tableView(m_primes, tr("Prime implicants"))}, nullptr);
    static_cast<QVBoxLayout *>(m_primesPage->layout())->setStretch(0, 1);

    m_combinationNote = noteLabel();
    m_combinationView = new QTreeView;
    m_combinationView->setModel(m_combination);
    m_combinationView->setAccessibleName(tr("Combination table"));
    m_combinationView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_combinationView->setUniformRowHeights(true);
    m_combinationPage = page({m_combinationNote, m_combinationView}, m_combinationView);

    m_essentialsLabel = noteLabel();
    m_chartView = tableView(m_chart, tr("Prime chart"));
    // The chart is read cell by cell, so it selects single cells, shows its row headers and keeps
    // equal narrow columns instead of stretching the last.
    m_chartView->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_chartView->verticalHeader()->setVisible(true);
    m_chartView->horizontalHeader()->setStretchLastSection(false);
    m_chartView->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_chartView->horizontalHeader()->setDefaultSectionSize(fontMetrics().horizontalAdvance(QStringLiteral("P000")) + 10);
    m_chartPage = page({m_essentialsLabel, m_chartView}, m_chartView);

    m_trialsPage = page({tableView(m_trials, tr("Greedy pass"))}, nullptr);
    static_cast<QVBoxLayout *>(m_trialsPage->layout())->setStretch(0, 1);
    m_reductionsPage = page({tableView(m_reductions, tr("Reductions"))}, nullptr);
    static_cast<QVBoxLayout *>(m_reductionsPage->layout())->setStretch(0, 1);

    // Its own scrolling text: a word-wrapped label in the tool box's scroll
    // area would resize it back and forth.
    m_coreText = new QPlainTextEdit;
    m_coreText->setReadOnly(true);
    m_coreText->setTabChangesFocus(true);
    m_coreText->setAccessibleName(tr("Cyclic core and search"));
    m_corePage = page({m_coreText}, m_coreText);

    const QKeySequence nextKeys(Qt::CTRL | Qt::Key_Period), previousKeys(Qt::CTRL | Qt::Key_Comma);
    m_solutionsView = tableView(m_solutions, tr("Minimal solutions"));
    m_solutionsView->setToolTip(tr("Choose a solution to show it in the main window and on the map; %1 and %2 "
                                   "show the next and the previous one.")
                                    .arg(nextKeys.toString(QKeySequence::NativeText),
                                         previousKeys.toString(QKeySequence::NativeText)));
    m_previousButton = new QPushButton(tr("Previous solution"));
    m_previousButton->setToolTip(
        tr("Show the previous minimal solution in the main window (%1)").arg(previousKeys.toString(QKeySequence::NativeText)));
    m_nextButton = new QPushButton(tr("Next solution"));
    m_nextButton->setToolTip(
        tr("Show the next minimal solution in the main window (%1)").arg(nextKeys.toString(QKeySequence::NativeText)));
    auto *stepButtons = new QWidget;
    stepButtons->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *stepLayout = new QHBoxLayout(stepButtons);
    stepLayout->setContentsMargins(0, 0, 0, 0);
    stepLayout->addWidget(m_previousButton);
    stepLayout->addWidget(m_nextButton);
    stepLayout->addStretch(1);
    m_solutionsPage = page({m_solutionsView, stepButtons}, m_solutionsView);

    // The sections, each a header that folds its page: the open pages share
    // the room, each table scrolling in its own.
    m_sections = new QWidget;
    m_sections->setAccessibleName(tr("Sections of the working"));
    auto *sectionsLayout = new QVBoxLayout(m_sections);
    sectionsLayout->setContentsMargins(0, 0, 0, 0);
    sectionsLayout->setSpacing(2);
    // This order is the order on screen. The pages start hidden until their headers and setPages
    // show them, and the chart gets three times the others' share of the spare height.
    for (QWidget *p : {m_cellsPage, m_primesPage, m_combinationPage, m_chartPage, m_trialsPage, m_reductionsPage,
                       m_corePage, m_solutionsPage}) {
        auto *header = new QToolButton;
        header->setCheckable(true);
        header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        header->setArrowType(Qt::RightArrow);
        header->setAutoRaise(true);
        header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        sectionsLayout->addWidget(header);
        sectionsLayout->addWidget(p, p == m_chartPage ? 3 : 1);
        p->hide();
        m_sectionList.push_back({header, p});
        connect(header, &QToolButton::toggled, this, [this, header, p](bool open) {
            header->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
            // A header can be checked while its section does not belong to the present kind, so
            // the page shows only when both agree.
            p->setVisible(open && sectionShown(p));
        });
    }
    sectionsLayout->addStretch(0);
    // Open at first: the chart and the end of the working; the others fold.
    for (QWidget *p : {m_chartPage, m_trialsPage, m_solutionsPage})
        setSectionOpen(p, true);

    m_saveButton = new QPushButton(tr("Save report..."));
    m_saveButton->setToolTip(tr("Save the working as a report, in English: plain text, Markdown, LaTeX or HTML, by "
                                "the file name's ending"));
    m_copyButton = new QPushButton(tr("Copy report"));
    m_copyButton->setToolTip(tr("Copy the working as a report, in English, in the format chosen"));
    auto *copyMenu = new QMenu(m_copyButton);
    const std::array<std::pair<core::TReportFormat, QString>, 4> formats = {{
        {core::TReportFormat::rpText, tr("Plain text")},
        {core::TReportFormat::rpMarkdown, tr("Markdown")},
        {core::TReportFormat::rpLatex, tr("LaTeX")},
        {core::TReportFormat::rpHtml, tr("HTML")},
    }};
    // The init-capture makes a copy under the same name: C++17 does not let a lambda capture a
    // structured binding directly.
    for (const auto &[format, caption] : formats)
        copyMenu->addAction(caption, this, [this, format = format] { copyReport(format); });
    m_copyButton->setMenu(copyMenu);
    auto *closeButton = new QPushButton(tr("Close"));

    auto *choices = new QHBoxLayout;
    choices->addWidget(m_formBox, 1);
    choices->addWidget(m_kindBox, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_copyButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(choices);
    layout->addWidget(m_resultLabel);
    layout->addWidget(m_expressionLine);
    layout->addWidget(m_statusLabel);
    layout->addWidget(m_busy);
    // On a small screen the open sections scroll together. The scroll bar is
    // always there, so the width of the word-wrapped notes never changes
    // with it (which could resize them back and forth).
    auto *sectionsArea = new QScrollArea;
    sectionsArea->setWidget(m_sections);
    sectionsArea->setWidgetResizable(true);
    sectionsArea->setFrameShape(QFrame::NoFrame);
    sectionsArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sectionsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(sectionsArea, 1);
    layout->addLayout(buttons);

    // Connected after the entries were added, which sets index 0, so filling the boxes schedules
    // no build.
    connect(m_formBox, &QComboBox::currentIndexChanged, this, [this] { scheduleBuild(); });
    connect(m_kindBox, &QComboBox::currentIndexChanged, this, [this] { scheduleBuild(); });
    // This selection model was made by setModel and stays as long as the view keeps m_solutions;
    // giving the view another model would need a new connection. m_quiet holds back the row that
    // showMinimal selects by itself.
    connect(m_solutionsView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (!m_quiet && current.isValid())
                    chooseSolution(current.row());
            });
    connect(m_previousButton, &QPushButton::clicked, this, &StepsWindow::previousSolution);
    connect(m_nextButton, &QPushButton::clicked, this, &StepsWindow::nextSolution);
    connect(m_saveButton, &QPushButton::clicked, this, &StepsWindow::saveReport);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    const auto shortcut = [this](const QKeySequence &keys, auto action) {
        auto *s = new QShortcut(keys, this);
        connect(s, &QShortcut::activated, this, action);
    };
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    shortcut(QKeySequence(Qt::Key_Escape), [this] { close(); });
    shortcut(QKeySequence(Qt::Key_F1), [this] { m_host.ShowHelp(); });
    shortcut(nextKeys, [this] { nextSolution(); });
    shortcut(previousKeys, [this] { previousSolution(); });

    // The window is still hidden here: setPages settles which sections show, setBusy keeps the
    // report buttons off while there is no working, and TableChanged copies the table but leaves
    // the building to the first showing. Three variables hold until the next call of TableChanged.
    setPages(false);
    setBusy(false);
    TableChanged(3);
}

StepsWindow::~StepsWindow() {
    // stopRuns moves the current run into m_stale, so the loop waits for it and for those
    // cancelled earlier. The runs in m_done have already finished and need no wait.
    stopRuns();
    for (const auto &run : m_stale)
        run->watcher.waitForFinished();
}

// ---- opening ----------------------------------------------------------------

void StepsWindow::Open(const std::optional<TResultKind> &kind) {
    // With no kind asked for, a default TResultKind decides, not the choice last made in the
    // boxes.
    const TResultKind chosen = kind.value_or(TResultKind{});
    {
        // The signals are blocked so that two changed boxes do not each schedule a build; m_dirty
        // records the change, and the end of the function acts on it.
        const QSignalBlocker blockForm(m_formBox), blockKind(m_kindBox);
        const int form = chosen.Form == core::TResultForm::rfProductOfSums ? 1 : 0;
        const int minimal = chosen.Minimal ? 1 : 0;
        if (m_formBox->currentIndex() != form || m_kindBox->currentIndex() != minimal) {
            m_formBox->setCurrentIndex(form);
            m_kindBox->setCurrentIndex(minimal);
            m_dirty = true;
        }
    }
    if (!m_placed) {
        m_placed = true;
        // A page of text wide and tall, from the font; never beyond the screen's room.
        const QFontMetrics metrics(font());
        QSize size(metrics.averageCharWidth() * 120, metrics.lineSpacing() * 48);
        QWidget *owner = parentWidget();
        const QScreen *screen = owner ? owner->screen() : this->screen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            // What the window manager adds around the owner's contents, taken as an estimate for
            // this window, whose own frame is not known before it shows.
            const QSize frame = owner ? owner->frameGeometry().size() - owner->size() : QSize(0, 0);
            // A tenth of the room kept for a frame not yet known (a window
            // manager may tell it only once the main window is drawn).
            size = size.boundedTo(area.size() * 9 / 10 - frame).expandedTo(minimumSizeHint());
            resize(size);
            // Beside the main window when there is room there, else where the window manager puts it.
            if (owner) {
                const QRect main = owner->frameGeometry();
                // bottom() is the last pixel inside, hence the + 1. The upper limit is raised to
                // area.top() when the window is taller than the room, because std::clamp needs a
                // low end that is not above its high end.
                const int y = std::clamp(main.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height() - frame.height()));
                // right() is the last pixel inside, so a window placed at right() + 9 leaves a gap
                // of 8. With the screen ending at 1919 and the main window at 1099, 1919 - 1099 -
                // 8 = 812 pixels are free for this window and its frame.
                if (area.right() - main.right() - 8 >= size.width() + frame.width())
                    move(main.right() + 9, y);
                else if (main.left() - area.left() - 8 >= size.width() + frame.width())
                    move(main.left() - 8 - size.width() - frame.width(), y);
            }
        } else {
            resize(size.expandedTo(minimumSizeHint()));
        }
    }
    show();
    raise();
    activateWindow();
    // Needed for a window that was already visible, for which show() sends no show event. After a
    // fresh showing the build is already queued, and scheduleBuild does not queue it twice.
    if (m_dirty)
        scheduleBuild();
}

TResultKind StepsWindow::kind() const {
    return {m_formBox->currentIndex() == 1 ? core::TResultForm::rfProductOfSums : core::TResultForm::rfSumOfProducts,
            m_kindBox->currentIndex() == 1};
}

void StepsWindow::TableChanged(int numVars) {
    m_numVars = core::ClampNumVars(numVars);
    // A copy of the whole shared table, so that a build works on the cells of this moment whatever
    // is edited while it waits.
    std::copy(std::begin(core::Table), std::end(core::Table), m_cellsNow.begin());
    scheduleBuild();
}

void StepsWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (m_dirty && !building())
        scheduleBuild();
}

// A hidden window builds nothing; showing it builds again.
void StepsWindow::hideEvent(QHideEvent *event) {
    // build() has cleared m_dirty by the time a run exists, so dropping the run has to set it
    // again. A build that is only queued has left it set; clearing m_pending below makes its call
    // return at once.
    if (m_run) {
        stopRuns();
        m_dirty = true;
    }
    m_pending = false;
    setBusy(false);
    QWidget::hideEvent(event);
}

// ---- building, off the thread when it can take long -------------------------

bool StepsWindow::building() const { return m_pending || m_run != nullptr; }

void StepsWindow::scheduleBuild() {
    // Set before the check for visibility: a hidden window does no work but remembers that it owes
    // a build.
    m_dirty = true;
    if (!isVisible())
        return;
    // Once the events queued now are handled: a burst of edits builds once.
    if (!m_pending) {
        m_pending = true;
        QMetaObject::invokeMethod(this, &StepsWindow::build, Qt::QueuedConnection);
    }
    // Called even when a build is already queued, as the text depends on the kind chosen last.
    setBusy(true);
}

void StepsWindow::stopRuns() {
    if (!m_run)
        return;
    // Cancel only asks the build to end: its thread still holds the builder, and the watcher will
    // still report, so the run moves to m_stale, where runFinished can find it.
    m_run->builder->Cancel();
    m_stale.push_back(std::move(m_run));
}

void StepsWindow::build() {
    // A call still in the queue when the window was hidden, or a second one after hiding and
    // showing again, finds m_pending cleared and does nothing.
    if (!m_pending)
        return;
    m_pending = false;
    stopRuns();
    // This runs from the event loop, not from a watcher's signal, so the finished runs can be
    // destroyed here.
    m_done.clear();
    const TResultKind chosen = kind();
    const core::TWorkingKind workingKind = chosen.Minimal ? core::TWorkingKind::wkMinimal : core::TWorkingKind::wkGreedy;
    const unsigned generation = ++m_generation;
    // Cleared before the build starts, so a change that comes while it runs marks the window dirty
    // again.
    m_dirty = false;
    // Up to five variables a table has at most 32 cells, and the greedy working is built right
    // here on the window's thread. A minimal one has to search and goes to the pool whatever its
    // size.
    if (!chosen.Minimal && m_numVars < 6) {
        core::TWorkingBuilder builder;
        showWorking(std::make_shared<const core::TWorking>(
            builder.Build(m_cellsNow.data(), m_numVars, chosen.Form, workingKind)));
        return;
    }
    m_run = std::make_unique<Run>();
    m_run->generation = generation;
    m_run->builder = std::make_shared<core::TWorkingBuilder>();
    Run *run = m_run.get();
    // Connected before setFuture, so that even a build that ends at once is reported. The raw
    // pointer stays good until then, because m_run or m_stale holds the run until runFinished has
    // seen it.
    connect(&run->watcher, &QFutureWatcher<Working>::finished, this, [this, run] { runFinished(run); });
    // The thread gets its own copy of the cells and a share of the builder and touches nothing of
    // the window, which may change its table or cancel the run meanwhile.
    run->watcher.setFuture(QtConcurrent::run(
        [builder = run->builder, cells = m_cellsNow, n = m_numVars, form = chosen.Form, workingKind]() -> Working {
            return std::make_shared<const core::TWorking>(builder->Build(cells.data(), n, form, workingKind));
        }));
    setBusy(true);
}

void StepsWindow::runFinished(Run *run) {
    if (m_run.get() == run) {
        // The future has ended, so result() returns without waiting. The run leaves m_run before
        // the pages are filled, so building() no longer counts it.
        const Working working = run->watcher.result();
        m_done.push_back(std::move(m_run));  // not deleted inside its watcher's signal
        showWorking(working);
        return;
    }
    // A stale one: dropped unheard, once its thread is done with it.
    const auto stale = std::find_if(m_stale.begin(), m_stale.end(), [run](const auto &r) { return r.get() == run; });
    if (stale != m_stale.end()) {
        // Not deleted here, inside its watcher's signal: at the next build.
        m_done.push_back(std::move(*stale));
        m_stale.erase(stale);
    }
}

void StepsWindow::setBusy(bool busy) {
    m_busy->setVisible(busy);
    // The label also carries the messages of copying and saving; each call here without busy hides
    // whatever it said.
    m_statusLabel->setVisible(busy);
    if (busy)
        m_statusLabel->setText(kind().Minimal ? tr("Working it out for the table as it is now: searching for the "
                                                   "minimum...")
                                              : tr("Working it out for the table as it is now..."));
    // The report and the solutions belong to the working on show, which a due build is about to
    // replace, so they are locked meanwhile. The report buttons also need a working to exist.
    m_saveButton->setEnabled(!busy && m_working);
    m_copyButton->setEnabled(!busy && m_working);
    m_solutionsView->setEnabled(!busy);
    m_previousButton->setEnabled(!busy);
    m_nextButton->setEnabled(!busy);
}

// ---- the sections -------------------------------------------------------------

void StepsWindow::setPages(bool minimal) {
    for (Section &section : m_sectionList) {
        // The greedy pass belongs to the buttons' result alone; the reductions, the core and the
        // solutions to a minimal one. The other four sections suit both.
        const bool greedyOnly = section.page == m_trialsPage;
        const bool minimalOnly =
            section.page == m_reductionsPage || section.page == m_corePage || section.page == m_solutionsPage;
        const bool shown = minimal ? !greedyOnly : !minimalOnly;
        section.shown = shown;
        section.header->setVisible(shown);
        // The header keeps its checked state while its section is hidden, so switching the kind
        // back brings the section up open or folded as it was.
        section.page->setVisible(shown && section.header->isChecked());
    }
}

// Gives null for a widget that is not a section's page. The pointer leads into m_sectionList,
// which is filled in the constructor, so it stays good afterwards.
const StepsWindow::Section *StepsWindow::sectionOf(const QWidget *page) const {
    for (const Section &section : m_sectionList) {
        if (section.page == page)
            return &section;
    }
    return nullptr;
}

void StepsWindow::setSectionTitle(QWidget *page, const QString &title) {
    if (const Section *section = sectionOf(page)) {
        section->header->setText(title);
        section->header->setAccessibleName(title);
    }
}

void StepsWindow::setSectionOpen(QWidget *page, bool open) {
    // A change of the checked state fires the header's toggled handler, which shows or hides the
    // page; a header already in that state fires nothing.
    if (const Section *section = sectionOf(page))
        section->header->setChecked(open);
}

bool StepsWindow::sectionOpen(const QWidget *page) const {
    const Section *section = sectionOf(page);
    return section && section->shown && section->header->isChecked();
}

bool StepsWindow::sectionShown(const QWidget *page) const {
    const Section *section = sectionOf(page);
    return section && section->shown;
}

QToolButton *StepsWindow::sectionHeader(const QWidget *page) const {
    const Section *section = sectionOf(page);
    return section ? section->header : nullptr;
}

QString StepsWindow::primeText(int prime) const {
    return QString::fromStdString(core::PrimeName(prime)) + " (" +
           QString::fromStdString(m_working->Primes[static_cast<std::size_t>(prime)].Text) + ")";
}

// Solutions hold only indexes into Primes, so each expression is written anew from the primes'
// terms, in the order of the list. Needs m_working to be set.
QString StepsWindow::expressionOf(const std::vector<int> &primes) const {
    const core::TWorking &w = *m_working;
    std::vector<core::TTerm> terms;
    for (int p : primes)
        terms.push_back(w.Primes[static_cast<std::size_t>(p)].Term);
    return QString::fromStdString(core::WriteExpression(terms, w.NumVars, w.Form, w.ConstantOne, core::TNotation::nPlain));
}

void StepsWindow::showWorking(Working working) {
    // Set before anything is filled, as primeText, expressionOf and showChart read the working
    // through the member, which also keeps alive what w refers to.
    m_working = std::move(working);
    const core::TWorking &w = *m_working;
    const bool pos = w.Form == core::TResultForm::rfProductOfSums;
    const bool minimal = w.Kind == core::TWorkingKind::wkMinimal;
    setPages(minimal);

    QString kindText = pos ? (minimal ? tr("Minimal product of sums") : tr("Product of sums as the buttons give it"))
                           : (minimal ? tr("Minimal sum of products") : tr("Sum of products as the buttons give it"));
    const QString expression = QString::fromStdString(w.ResultText);
    // A constant is named by its value; another result gets its counts of terms and literals, the
    // two costs a minimum is judged by, terms first.
    QString cost = w.Constant ? tr("the constant %1").arg(w.ConstantOne ? 1 : 0)
                              : Counted(static_cast<qint64>(w.Result.size()), tr("1 term"), tr("%1 terms")) + ", " +
                                    Counted(w.ResultLiterals, tr("1 literal"), tr("%1 literals"));
    if (minimal && !w.Minimal.Proven)
        cost += ", " + tr("not proven");
    m_resultLabel->setText(tr("%1, %2 variables: %3").arg(kindText).arg(w.NumVars).arg(cost));
    m_expressionLine->setText(expression);
    // setText leaves the cursor at the end, which would scroll a long expression to its last
    // terms.
    m_expressionLine->setCursorPosition(0);
    m_expressionLine->setToolTip(expression);

    showCells(w);
    showPrimes(w);
    showCombination(w);
    showChart(w);
    // The sections of the other kind keep the content of an earlier working, out of sight since
    // setPages.
    if (minimal)
        showMinimal(w);
    else
        showTrials(w);
    setBusy(false);
}

void StepsWindow::showCells(const core::TWorking &w) {
    const bool pos = w.Form == core::TResultForm::rfProductOfSums;
    // The rows to cover and the don't-cares come as two lists and are merged by row number; the
    // cells the form does not cover are not listed. With 1 and 5 to cover and a don't-care at 3,
    // the table reads 1, 3, 5.
    std::vector<int> rows = w.Rows;
    rows.insert(rows.end(), w.DontCares.begin(), w.DontCares.end());
    std::sort(rows.begin(), rows.end());
    std::vector<std::vector<StepsCell>> content;
    content.reserve(rows.size());
    for (int row : rows) {
        // A cell of 2 or more is a don't-care. A row to cover needs no further look at its value:
        // the form decides it, 0 for a product of sums and 1 for a sum of products.
        const bool dontCare = w.Cells[static_cast<std::size_t>(row)] >= 2;
        StepsCell value = cell(dontCare ? QStringLiteral("?") : pos ? QStringLiteral("0") : QStringLiteral("1"),
                               dontCare ? tr("row %1: don't-care").arg(row)
                                        : pos ? tr("row %1: a 0 to cover").arg(row) : tr("row %1: a 1 to cover").arg(row));
        value.dim = dontCare;
        content.push_back({number(row), fixed(binary(row, w.NumVars)), value});
    }
    m_cells->setContent({tr("Row"), letters(w.NumVars), tr("Output")}, std::move(content));
    const QString covered = pos ? Counted(static_cast<qint64>(w.Rows.size()), tr("1 zero to cover"), tr("%1 zeros to cover"))
                                : Counted(static_cast<qint64>(w.Rows.size()), tr("1 one to cover"), tr("%1 ones to cover"));
    setSectionTitle(m_cellsPage,
                            tr("Cells: %1, %2").arg(covered, Counted(static_cast<qint64>(w.DontCares.size()),
                                                                     tr("1 don't-care"), tr("%1 don't-cares"))));
    // The page holds a single table, so findChild finds it. This comes after setContent, as the
    // widths and the height are taken from the new rows.
    fitColumns(m_cellsPage->findChild<QTableView *>());
}

void StepsWindow::showPrimes(const core::TWorking &w) {
    std::vector<std::vector<StepsCell>> content;
    content.reserve(w.Primes.size());
    const std::vector<int> &result = w.Result;
    // -1 stands for a prime that no row makes essential, since 0 is the number of a real row.
    std::vector<int> essentialRow(w.Primes.size(), -1);
    for (const core::TEssentialPrime &e : w.Essentials)
        essentialRow[static_cast<std::size_t>(e.Prime)] = e.Row;
    for (std::size_t p = 0; p < w.Primes.size(); ++p) {
        const core::TWorkingPrime &prime = w.Primes[p];
        StepsCell essential;
        if (essentialRow[p] >= 0) {
            essential = cell(tr("for row %1").arg(essentialRow[p]),
                             tr("essential: the only prime that covers row %1").arg(essentialRow[p]));
            essential.strong = true;
        }
        StepsCell name = cell(QString::fromStdString(core::PrimeName(static_cast<int>(p))));
        const bool inResult = std::find(result.begin(), result.end(), static_cast<int>(p)) != result.end();
        name.strong = inResult;
        if (inResult)
            name.toolTip = tr("%1, a term of the result").arg(name.text);
        content.push_back({name, fixed(QString::fromStdString(prime.Text)),
                           fixed(QString::fromStdString(core::PatternText(prime.Term, w.NumVars))), number(prime.Literals),
                           essential, cell(numbers(prime.Rows)), cell(prime.DontCares.empty() ? tr("none") : numbers(prime.DontCares))});
    }
    m_primes->setContent({tr("Prime"), tr("Term"), tr("Pattern"), tr("Literals"), tr("Essential"), tr("Rows covered"),
                          tr("Don't-cares used")},
                         std::move(content));
    setSectionTitle(m_primesPage,
                            tr("Prime implicants: %1").arg(w.Primes.size()) +
                                (w.Result.empty() ? QString() : "; " + tr("bold: the terms of the result")));
    fitColumns(m_primesPage->findChild<QTableView *>());
}

void StepsWindow::showCombination(const core::TWorking &w) {
    // clear() also removes the column labels, so they are set again below.
    m_combination->clear();
    if (!w.HasCombinationTable) {
        m_combinationNote->setText(tr("The combination table is left out beyond %1 variables: at %2 variables it "
                                      "could hold thousands of implicants. The primes are found the same way.")
                                       .arg(core::TWorking::MaxCombinationVars)
                                       .arg(w.NumVars));
        m_combinationView->hide();
        setSectionTitle(m_combinationPage, tr("Combination table: left out beyond %1 variables")
                                           .arg(core::TWorking::MaxCombinationVars));
        return;
    }
    m_combinationNote->setText(tr("Column k holds the implicants with k variables left out, grouped by their count "
                                  "of ones. Entries that combine with another into the next column are greyed; the "
                                  "others are the prime implicants."));
    m_combinationView->show();
    m_combination->setHorizontalHeaderLabels({tr("Implicant"), tr("Rows"), tr("State")});
    const QFont fixedFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
    int entries = 0;
    for (std::size_t k = 0; k < w.Columns.size(); ++k) {
        const core::TCombinationColumn &column = w.Columns[k];
        if (column.Implicants.empty())
            continue;
        auto *columnItem = new QStandardItem(
            tr("Column %1: %2").arg(k).arg(k == 0 ? tr("the cells") : Counted(static_cast<qint64>(k), tr("1 variable left out"),
                                                                                 tr("%1 variables left out"))));
        QStandardItem *group = nullptr;
        int groupOnes = -1;
        for (const core::TImplicant &implicant : column.Implicants) {
            // The implicants have to come ordered by their ones: counts 0, 1, 1, 2 open three
            // groups, the second with two entries, while a count that came back later would open
            // another group under the same title. Starting at -1 makes the first implicant open
            // one.
            if (implicant.Ones != groupOnes) {
                groupOnes = implicant.Ones;
                group = new QStandardItem(Counted(groupOnes, tr("1 one"), tr("%1 ones")));
                // Each row gets three items, so that the empty cells exist as well; appendRow
                // hands them to the parent item, which deletes them.
                columnItem->appendRow({group, new QStandardItem, new QStandardItem});
            }
            auto *pattern = new QStandardItem(QString::fromStdString(core::PatternText(implicant.Term, w.NumVars)));
            pattern->setFont(fixedFont);
            auto *rows = new QStandardItem(numbers(core::RowsOf(implicant.Term, w.NumVars)));
            // An implicant that combined is no prime, so its Prime is not read.
            auto *state = new QStandardItem(implicant.Combined ? tr("combined: not prime")
                                                                : tr("prime %1").arg(QString::fromStdString(
                                                                      core::PrimeName(implicant.Prime))));
            if (implicant.Combined) {
                for (QStandardItem *item : {pattern, rows, state})
                    item->setForeground(grey);
            } else {
                QFont boldFixed = fixedFont;
                boldFixed.setBold(true);
                pattern->setFont(boldFixed);
            }
            group->appendRow({pattern, rows, state});
            ++entries;
        }
        // Appended once its groups are complete, so the model announces one insertion a column,
        // not one an entry.
        m_combination->appendRow({columnItem, new QStandardItem, new QStandardItem});
    }
    m_combinationView->expandAll();
    m_combinationView->resizeColumnToContents(0);
    setSectionTitle(m_combinationPage, tr("Combination table: %1 implicants in %2 columns").arg(entries).arg(m_combination->rowCount()));
}

void StepsWindow::showChart(const core::TWorking &w) {
    m_chart->setWorking(m_working);
    m_essentialsLabel->setText(
        (w.Essentials.empty()
             ? tr("No prime is essential: two primes or more cover every row.")
             : tr("Tinted: the columns of the %1 and the rows that make them essential (the primes' list says which).")
                   .arg(Counted(static_cast<qint64>(w.Essentials.size()), tr("1 essential prime"), tr("%1 essential primes")))) +
        " " + tr("× the prime covers the row; ● it is the only one that does."));
    setSectionTitle(m_chartPage,
                            tr("Prime chart: %1 rows, %2 primes, %3 essential")
                                .arg(w.Rows.size())
                                .arg(w.ChartPrimes.size())
                                .arg(w.Essentials.size()));
    // The row heights come first, because capHeight adds them up. The columns keep the width set
    // in the constructor, as each cell holds one mark at most.
    m_chartView->verticalHeader()->resizeSections(QHeaderView::ResizeToContents);
    capHeight(m_chartView);
}

void StepsWindow::showTrials(const core::TWorking &w) {
    std::vector<std::vector<StepsCell>> content;
    int kept = 0;
    for (std::size_t i = 0; i < w.Trials.size(); ++i) {
        const core::TGreedyTrial &trial = w.Trials[i];
        QString why;
        // A kept prime is explained by one row that nothing else covers. A dropped one lists its
        // rows, each with another prime that covers it, and a prime with no such rows gets words
        // of its own.
        if (trial.Kept) {
            ++kept;
            why = tr("only it covers row %1").arg(trial.OnlyRow);
        } else {
            QStringList by;
            for (const auto &covered : trial.CoveredBy)
                by << tr("row %1 by %2").arg(covered.Row).arg(QString::fromStdString(core::PrimeName(covered.By)));
            why = by.isEmpty() ? tr("it covers no row") : tr("its rows are covered by the others: %1").arg(by.join(", "));
        }
        StepsCell decision = cell(trial.Kept ? tr("kept") : tr("dropped"));
        decision.strong = trial.Kept;
        StepsCell term = fixed(QString::fromStdString(w.Primes[static_cast<std::size_t>(trial.Prime)].Text));
        term.dim = !trial.Kept;
        content.push_back({number(static_cast<qint64>(i + 1)), cell(QString::fromStdString(core::PrimeName(trial.Prime))),
                           term, decision, cell(why)});
    }
    m_trials->setContent({tr("Step"), tr("Prime"), tr("Term"), tr("Decision"), tr("Why")}, std::move(content));
    // A trial ends one way or the other, so the dropped ones are the rest: 7 trials with 4 kept
    // give 3 dropped.
    setSectionTitle(m_trialsPage,
                            tr("Greedy pass, from the last prime found to the first: %1 kept, %2 dropped")
                                .arg(kept)
                                .arg(static_cast<int>(w.Trials.size()) - kept));
    fitColumns(m_trialsPage->findChild<QTableView *>());
}

void StepsWindow::showMinimal(const core::TWorking &w) {
    const core::TMinimalSteps &m = w.Minimal;
    std::vector<std::vector<StepsCell>> content;
    // The order is part of the meaning: "left" in these sentences speaks of the rows and primes
    // that the steps above have not removed, so the list must not be sorted.
    for (std::size_t i = 0; i < m.Reductions.size(); ++i) {
        const core::TReduction &r = m.Reductions[i];
        QString what, text;
        switch (r.Kind) {
        // Earlier steps may have removed a prime's rivals, so one taken here need not be essential
        // in the whole chart that showChart tints.
        case core::TReduction::TKind::rkEssential:
            what = tr("essential prime");
            text = tr("%1 is the only prime left that covers row %2: every cover takes it").arg(primeText(r.Prime)).arg(r.Row);
            break;
        case core::TReduction::TKind::rkRowImplied:
            what = tr("row dropped");
            text = tr("row %1 is dropped: every prime left that covers row %2 covers it too").arg(r.Row).arg(r.By);
            break;
        case core::TReduction::TKind::rkPrimeDominated:
            what = tr("prime dropped");
            text = tr("%1 is dropped: %2 covers every row left that it covers, with fewer literals")
                       .arg(primeText(r.Prime), primeText(r.By));
            break;
        case core::TReduction::TKind::rkPrimeUnneeded:
            what = tr("prime dropped");
            text = tr("%1 is dropped: it covers no row left").arg(primeText(r.Prime));
            break;
        }
        content.push_back({number(static_cast<qint64>(i + 1)), cell(what), cell(text)});
    }
    m_reductions->setContent({tr("Step"), tr("Reduction"), tr("What it does")}, std::move(content));
    setSectionTitle(m_reductionsPage,
                            tr("Reductions of the chart, in order: %1").arg(m.Reductions.size()));
    fitColumns(m_reductionsPage->findChild<QTableView *>());

    // This list has the same name as the namespace. core::PrimeName below still works, because the
    // lookup of a name before :: passes over variables.
    QStringList core;
    const auto primes = [this](const std::vector<int> &list) {
        QStringList names;
        for (int p : list)
            names << QString::fromStdString(core::PrimeName(p));
        return names.join(", ");
    };
    core << tr("Taken by the reductions: %1.").arg(m.TakenPrimes.empty() ? tr("none") : primes(m.TakenPrimes));
    if (m.CoreRows.empty()) {
        core << tr("No cyclic core: the reductions leave no row to cover, so no search is needed.");
    } else {
        core << tr("The cyclic core: %1 (%2), by %3 (%4).")
                    .arg(Counted(static_cast<qint64>(m.CoreRows.size()), tr("1 row left to cover"), tr("%1 rows left to cover")),
                         numbers(m.CoreRows),
                         Counted(static_cast<qint64>(m.CorePrimes.size()), tr("1 prime"), tr("%1 primes")),
                         primes(m.CorePrimes));
        core << tr("The bound before any branching: the core needs at least %1.")
                    .arg(Counted(m.CoreBound, tr("1 term"), tr("%1 terms")));
    }
    core << tr("Covers compared: a branch and bound search of %1.").arg(Counted(m.Steps, tr("1 step"), tr("%1 steps")));
    // When the search gave up, two numbers enclose the minimum: LowerBound from below and the
    // terms of the result from above. With a bound of 4 and 5 terms found, whether a cover of 4
    // exists stays open.
    if (m.Proven)
        core << tr("Proven: no cover has fewer than %1, and none of as many terms has fewer literals.")
                    .arg(Counted(static_cast<qint64>(w.Result.size()), tr("1 term"), tr("%1 terms")));
    else
        core << tr("Not proven: the search stopped at its step limit with its best cover; no cover has fewer than %1.")
                    .arg(Counted(m.LowerBound, tr("1 term"), tr("%1 terms")));
    m_coreText->setPlainText(core.join("\n\n"));
    setSectionTitle(m_corePage,
                            m.CoreRows.empty() ? tr("Cyclic core: none")
                                               : tr("Cyclic core: %1 rows, %2 primes, at least %3 terms")
                                                     .arg(m.CoreRows.size())
                                                     .arg(m.CorePrimes.size())
                                                     .arg(m.CoreBound));

    std::vector<std::vector<StepsCell>> solutions;
    for (std::size_t i = 0; i < m.Solutions.size(); ++i) {
        StepsCell expression = fixed(expressionOf(m.Solutions[i]));
        if (i == 0)
            expression.toolTip = tr("%1: the result Ctrl+M gives").arg(expression.text);
        solutions.push_back({number(static_cast<qint64>(i + 1)), expression, cell(primes(m.Solutions[i]))});
    }
    {
        // Listing the solutions selects the first row, which must not count as a choice of the
        // user: chooseSolution would pass it to the host, and building() need not stop it, since
        // the run has already left m_run.
        const QSignalBlocker block(m_solutionsView->selectionModel());
        m_quiet = true;
        m_solutions->setContent({tr("Solution"), tr("Expression"), tr("Primes")}, std::move(solutions));
        if (m_solutions->rowCount() > 0)
            m_solutionsView->setCurrentIndex(m_solutions->index(0, 0));
        m_quiet = false;
    }
    // Where walking the covers in order took too long, only the first are
    // listed, fewer than counted.
    const QString count =
        m.MoreSolutions ? tr("more than %1, the first %2 listed").arg(m.SolutionCount).arg(m.Solutions.size())
        : !m.AllListed  ? tr("%1, the first %2 listed").arg(m.SolutionCount).arg(m.Solutions.size())
                        : QString::number(m.SolutionCount);
    // Terms and literals are stated once for the whole list, as minimal solutions share the same
    // cost; a constant has neither to count.
    setSectionTitle(m_solutionsPage,
                            w.Constant ? tr("Minimal solutions: the function is a constant")
                                       : tr("Minimal solutions: %1, each of %2 and %3")
                                             .arg(count, Counted(static_cast<qint64>(w.Result.size()), tr("1 term"),
                                                                 tr("%1 terms")),
                                                  Counted(w.ResultLiterals, tr("1 literal"), tr("%1 literals"))));
    fitColumns(m_solutionsView);
}

// ---- the minimal solutions ------------------------------------------------------

void StepsWindow::chooseSolution(int index) {
    // The solutions of an earlier minimal working stay in the hidden list, and the shortcuts can
    // still move through it, so the kind is checked as well as the state of the build.
    if (!m_working || building() || m_working->Kind != core::TWorkingKind::wkMinimal)
        return;
    const core::TMinimalSteps &m = m_working->Minimal;
    if (index < 0 || index >= static_cast<int>(m.Solutions.size()))
        return;
    TChosenSolution chosen;
    chosen.Form = m_working->Form;
    // The host gets the terms themselves, not indexes that mean something only inside this
    // working. The literals add up over the primes: 2, 2 and 3 make 7.
    for (int p : m.Solutions[static_cast<std::size_t>(index)]) {
        chosen.Terms.push_back(m_working->Primes[static_cast<std::size_t>(p)].Term);
        chosen.Literals += m_working->Primes[static_cast<std::size_t>(p)].Literals;
    }
    chosen.Index = index;
    chosen.Count = static_cast<int>(m.SolutionCount);
    chosen.More = m.MoreSolutions;
    chosen.Proven = m.Proven;
    m_host.ShowSolution(chosen);
}

void StepsWindow::stepSolution(int by) {
    if (building() || m_solutions->rowCount() == 0)
        return;
    // With no current row, -by makes the first step land on row 0 either way: -1 + 1 going forward
    // and 1 - 1 going back.
    const int current = m_solutionsView->currentIndex().isValid() ? m_solutionsView->currentIndex().row() : -by;
    // The clamp stops at both ends instead of wrapping round: on the last of five rows, 4 + 1 is
    // brought back to 4, the row already current, and nothing is shown again.
    const int next = std::clamp(current + by, 0, m_solutions->rowCount() - 1);
    if (next == m_solutionsView->currentIndex().row())
        return;
    // Moving the current row is all it takes: the selection model's signal calls chooseSolution,
    // as a click does.
    m_solutionsView->setCurrentIndex(m_solutions->index(next, 0));
}

void StepsWindow::nextSolution() { stepSolution(1); }

void StepsWindow::previousSolution() { stepSolution(-1); }

// ---- the report ------------------------------------------------------------------

std::string StepsWindow::report(core::TReportFormat format) const {
    return m_working ? core::WriteWorkingReport(*m_working, format) : std::string();
}

void StepsWindow::copyReport(core::TReportFormat format) {
    // While a build is due, the working on show belongs to an older table or choice, so it is not
    // given out.
    if (!m_working || building())
        return;
    QGuiApplication::clipboard()->setText(QString::fromStdString(report(format)));
    m_statusLabel->setText(tr("The report is on the clipboard."));
    m_statusLabel->show();
}

void StepsWindow::saveReport() {
    if (!m_working || building())
        return;
    // Filters and endings belong together by index, so an entry added to one list needs its
    // partner at the same place in the other.
    const QStringList filters = {tr("Plain text (*.txt)"), tr("Markdown (*.md)"), tr("LaTeX document (*.tex)"),
                                 tr("HTML page (*.html)")};
    const QStringList endings = {QStringLiteral(".txt"), QStringLiteral(".md"), QStringLiteral(".tex"),
                                 QStringLiteral(".html")};
    QFileDialog dialog(this, tr("Save the report"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.selectFile(tr("working") + endings[0]);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString name = dialog.selectedFiles().front();
    const QString suffix = QFileInfo(name).suffix().toLower();
    const QStringList known = {"txt", "md", "markdown", "tex", "html", "htm"};
    // A known ending wins over the filter: "notes.tex" stays LaTeX whatever is chosen, while
    // "notes" under the Markdown filter becomes "notes.md" and "notes.v2" becomes "notes.v2.md". A
    // filter that is not found has index -1, for which value() gives ".txt". The list has to hold
    // the endings that formatOfName tells apart, or they would get a second one.
    if (!known.contains(suffix))
        name += endings.value(filters.indexOf(dialog.selectedNameFilter()), endings[0]);
    saveReportTo(name);
}

// QSaveFile writes a temporary file beside the target and renames it over
// the target on commit: a failed save leaves an existing file as it was.
bool StepsWindow::saveReportTo(const QString &fileName) {
    // The name's ending alone picks the format, and the whole text is ready before the file is
    // opened.
    const QByteArray text = QByteArray::fromStdString(report(formatOfName(fileName)));
    QSaveFile file(fileName);
    // An empty error stands for success so far. Opening, writing and committing are each tried
    // only when the step before worked, and a write that took fewer bytes than the text has counts
    // as failed too.
    QString error;
    if (!file.open(QIODevice::WriteOnly))
        error = file.errorString();
    else if (file.write(text) != text.size())
        error = file.errorString();
    if (error.isEmpty() && !file.commit())
        error = file.errorString();
    if (!error.isEmpty()) {
        file.cancelWriting();
        QMessageBox::warning(this, tr("Save the report"),
                             tr("The report could not be saved to %1: %2.").arg(QDir::toNativeSeparators(fileName), error));
        return false;
    }
    m_statusLabel->setText(tr("Saved %1").arg(QDir::toNativeSeparators(fileName)));
    m_statusLabel->show();
    return true;
}

}  // namespace windows
