/*
 * Checks a typed Boolean expression against the truth table and reports how it differs, what it
 * costs beside the minimum and which of its terms are at fault. Each edit of the line, table
 * change and finished search leads to recheck, which rebuilds the verdict, both lists and the cost
 * from nothing. The minimum comes from m_search, which reports back through searchFinished; its
 * result is kept per form in m_minimum until the table changes. While the dialog is hidden, a
 * table change only sets m_stale, and Open catches up. List entries carry their table row in
 * RowRole, which rowClicked passes to the host.
 */
#include "AnswerCheckDialog.h"

#include "CountedText.h"
#include "Notation.h"
#include "ReadMessage.h"
#include "TruthTable.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace windows {

namespace {

constexpr int PlaceGap = 8;  // between the main window and the dialog beside it
constexpr int RowRole = Qt::UserRole;  // the table row an entry names, or -1

// Index into m_minimum: 0 for sums of products, 1 for the other form. Storing and looking up must
// both go through here to agree.
std::size_t formIndex(core::TResultForm form) { return form == core::TResultForm::rfSumOfProducts ? 0 : 1; }

QListWidget *makeList(const QString &name) {
    auto *list = new QListWidget;
    list->setAccessibleName(name);
    list->setWordWrap(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Two and a half lines at least: the dialog fits a small screen, and a
    // list shows that it scrolls. Shown even when empty, so that the dialog
    // keeps its shape as the answer changes.
    list->setMinimumHeight(list->fontMetrics().lineSpacing() * 5 / 2 + 2 * list->frameWidth());
    return list;
}

}  // namespace

// The signals are connected once the widgets exist, and the closing recheck puts the empty line's
// texts in place, so the dialog is complete before the first keystroke.
AnswerCheckDialog::AnswerCheckDialog(QWidget *owner, TFunctionHost &host)
    : QDialog(owner), m_host(host), m_numVars(host.TableNumVars()) {
    setWindowTitle(tr("Check an answer"));
    auto *prompt = new WrappedLabel(tr("Your answer for the table as it is now: a sum of products, a product of sums or "
                                 "any expression, in any notation (a'b + c, (a+c)(b+c), a ∧ ¬b)."));
    m_answer = new QLineEdit;
    m_answer->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_answer->setAccessibleName(tr("Your answer"));
    m_answer->setClearButtonEnabled(true);
    prompt->setBuddy(m_answer);
    m_verdict = new WrappedLabel;
    // Plain text, so that a character such as < in a message shows as itself instead of being
    // taken for markup.
    m_verdict->setTextFormat(Qt::PlainText);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_verdict->setAccessibleName(tr("Verdict"));
    m_rows = makeList(tr("Rows where the answer differs from the table"));
    m_rows->setAccessibleDescription(tr("A click on a row selects it in the table"));
    m_rows->setToolTip(tr("A click on a row selects it in the table"));
    m_cost = new WrappedLabel;
    m_cost->setTextFormat(Qt::PlainText);
    m_cost->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_cost->setAccessibleName(tr("Cost against the minimum"));
    m_terms = makeList(tr("Terms of the answer"));
    m_terms->setToolTip(tr("A click on a term that covers a wrong row selects that row in the table"));

    // A Close of its own: the standard one's text needs Qt's translations.
    auto *buttons = new QDialogButtonBox;
    QPushButton *close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    // Enter in the line checks nothing more (the check follows the typing)
    // and must not close the dialog.
    close->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_answer);
    layout->addWidget(m_verdict);
    layout->addWidget(m_rows, 1);
    layout->addWidget(m_cost);
    layout->addWidget(m_terms, 1);
    layout->addWidget(buttons);

    const QFontMetrics metrics(m_answer->font());
    // Wide enough for 36 characters of the fixed font, but capped at 400 pixels so that a large
    // font does not force a wide dialog.
    m_answer->setMinimumWidth(std::min(metrics.horizontalAdvance(QString(36, 'a')), 400));

    connect(m_answer, &QLineEdit::textChanged, this, [this] { recheck(); });
    connect(m_rows, &QListWidget::itemClicked, this, &AnswerCheckDialog::rowClicked);
    // Activation adds the keyboard to the mouse: Enter on an entry does what a click does.
    connect(m_rows, &QListWidget::itemActivated, this, &AnswerCheckDialog::rowClicked);
    connect(m_terms, &QListWidget::itemClicked, this, &AnswerCheckDialog::rowClicked);
    connect(m_terms, &QListWidget::itemActivated, this, &AnswerCheckDialog::rowClicked);
    m_search.OnFinished = [this](const core::TMinimalResult &result) { searchFinished(result); };
    recheck();
}

// Members are destroyed after this body runs, so the callback is dropped first; a search ending
// during the teardown then has no half-destroyed dialog to call.
AnswerCheckDialog::~AnswerCheckDialog() { m_search.OnFinished = nullptr; }

// Brings the check up to date if the table changed while hidden, then shows the dialog. Size and
// place are worked out on the first call only, so later calls leave it where the user put it.
void AnswerCheckDialog::Open() {
    if (m_stale)
        recheck();
    if (!m_placed) {
        m_placed = true;
        // At least one and a half times the line's minimum width: 400 gives 600. The screen then
        // limits this to nine tenths of its free area, but the layout's minimum size has the last
        // word.
        QSize size = sizeHint().expandedTo(QSize(m_answer->minimumWidth() * 3 / 2, 0));
        const QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen();
        const QRect room = screen ? screen->availableGeometry() : QRect();
        if (screen)
            size = size.boundedTo(room.size() * 9 / 10);
        resize(size.expandedTo(minimumSizeHint()));
        // Beside the main window, so that its list stays in sight.
        if (const QWidget *owner = parentWidget(); owner && screen) {
            const QRect frame = owner->frameGeometry();
            // move places the outer frame, so the window decorations are added to the content size
            // before testing whether it fits.
            const QSize outer = size + (frameGeometry().size() - geometry().size());
            // The right side is tried first, then the left. With the owner's right edge at 1000
            // and an outer width of 600, the free area must reach 1608, and the dialog goes to
            // 1008. If neither side has room, no move is made and the position is left to the
            // window system.
            if (frame.right() + PlaceGap + outer.width() <= room.right())
                move(frame.right() + PlaceGap, std::max(room.top(), frame.top()));
            else if (frame.left() - PlaceGap - outer.width() >= room.left())
                move(frame.left() - PlaceGap - outer.width(), std::max(room.top(), frame.top()));
        }
    }
    show();
    raise();
    activateWindow();
    m_answer->setFocus();
}

// The old search has to stop before recheck, which starts none while one is running for the same
// form and would otherwise wait for the minimum of the previous table.
void AnswerCheckDialog::TableChanged(int numVars) {
    m_numVars = numVars;
    // The minima were of the table before.
    m_search.Stop();
    m_minimum = {};
    if (isVisible())
        recheck();
    else
        m_stale = true;
}

QString AnswerCheckDialog::rowPlace(int row) const {
    return tr("row %1 (%2)").arg(row).arg(QString::fromStdString(core::BinaryText(static_cast<std::uint32_t>(row), m_numVars)));
}

// Clears all results first, so that each path below fills in only what applies to it. Blank text
// gives a neutral verdict, unreadable text an error with its place marked, and readable text the
// full check.
void AnswerCheckDialog::recheck() {
    m_stale = false;
    m_check.reset();
    m_marked = {};
    m_rows->clear();
    m_terms->clear();
    const QString text = m_answer->text();
    if (text.trimmed().isEmpty()) {
        m_verdict->setWrappedText(tr("Nothing typed yet."));
        m_cost->setWrappedText({});
    } else {
        // Must outlive view, which points into it and is used by both the check and the error
        // message.
        const QByteArray bytes = text.toUtf8();
        const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        core::TAnswerCheck check;
        core::TReadError error;
        if (core::CheckAnswer(view, core::Table, m_numVars, check, error)) {
            const core::TResultForm form = core::MinimumForm(check);
            // A known minimum is compared at once. Otherwise a search starts, unless one for this
            // form is already under way, so typing on within the same form does not restart it.
            if (const auto &minimum = m_minimum[formIndex(form)])
                core::CompareWithMinimum(check, *minimum);
            else if (!m_search.Running() || m_search.Form() != form)
                m_search.Start(core::Table, m_numVars, form);
            // Shown before the move below, which empties check.
            showCheck(check);
            m_check = std::move(check);
        } else {
            m_verdict->setWrappedText(QString::fromStdString(ReadErrorMessage(error, view)));
            // The reader worked on UTF-8 bytes while the line edit counts UTF-16 units: a ∧ is
            // three bytes but one unit, so the error's offset and length need converting.
            m_marked = Utf16Span(text, error.Offset, error.Length);
            m_cost->setWrappedText({});
        }
    }
    // Reached on every path, so an empty span replaces the mark of an earlier error.
    MarkSpan(m_answer, m_marked);
    m_cost->setVisible(!m_cost->text().isEmpty());
    m_answer->setAccessibleDescription(m_verdict->text());
}

// The minimum reads as still searching, as a proven cost, or as the best found with its lower
// bound. The user's own cost is left out for an answer of neither form.
QString AnswerCheckDialog::costText(const core::TAnswerCheck &check) const {
    const auto cost = [](int terms, int literals) {
        return tr("%1, %2").arg(Counted(terms, tr("1 term"), tr("%1 terms")),
                                Counted(literals, tr("1 literal"), tr("%1 literals")));
    };
    QString minimum;
    if (!check.HasMinimum)
        minimum = tr("searching…");
    else if (check.MinimumProven)
        minimum = cost(check.MinimumTerms, check.MinimumLiterals);
    else
        minimum = tr("%1, not proven: no fewer than %2")
                      .arg(cost(check.MinimumTerms, check.MinimumLiterals),
                           Counted(check.MinimumLowerBound, tr("1 term"), tr("%1 terms")));
    if (check.Form == core::TAnswerForm::afOther)
        return tr("Neither a sum of products nor a product of sums, so its terms are not checked. The minimal sum "
                  "of products: %1.")
            .arg(minimum);
    return tr("yours: %1; the minimum: %2").arg(cost(check.Terms, check.Literals), minimum);
}

void AnswerCheckDialog::showCheck(const core::TAnswerCheck &check) {
    QString verdict;
    const int differing = static_cast<int>(check.Differences.size());
    if (check.Equal())
        verdict = tr("Equal to the table on every 0 and 1 row (the don't-care rows are free).");
    else
        verdict = Counted(differing, tr("Not equal to the table: 1 row differs. A click on it selects it in the table."),
                          tr("Not equal to the table: %1 rows differ. A click on one selects it in the table."));
    if (const std::string renamed = RenamingMessage(check.Answer); !renamed.empty())
        verdict += ' ' + tr("Names read as letters: %1.").arg(QString::fromStdString(renamed));
    m_verdict->setWrappedText(verdict);
    // Don't-care rows count as no difference, so a listed row is 0 or 1 in the table and must be
    // the opposite of the answer: yours 1 means the table says 0.
    for (const core::TRowDifference &difference : check.Differences) {
        auto *item = new QListWidgetItem(tr("%1: yours gives %2, the table says %3")
                                             .arg(rowPlace(difference.Row))
                                             .arg(difference.Yours)
                                             .arg(1 - difference.Yours));
        item->setData(RowRole, difference.Row);
        m_rows->addItem(item);
    }
    m_cost->setWrappedText(costText(check));

    if (check.Form == core::TAnswerForm::afOther)
        return;
    const bool sums = check.Form == core::TAnswerForm::afProductOfSums;
    const core::TResultForm form = sums ? core::TResultForm::rfProductOfSums : core::TResultForm::rfSumOfProducts;
    for (std::size_t i = 0; i < check.Verdicts.size(); ++i) {
        const core::TTermVerdict &verdict = check.Verdicts[i];
        QStringList faults;
        // The first fault that holds hides the later ones in this chain: a term that covers a
        // wrong row is not also called non-prime. Redundancy is judged separately and can be added
        // to either.
        if (verdict.CoversNothing)
            faults << (sums ? tr("never 0") : tr("never 1"));
        else if (verdict.WrongRow >= 0)
            faults << (sums ? tr("not an implicate: it is 0 at %1, where the table says 1")
                            : tr("not an implicant: it covers %1, where the table says 0"))
                          .arg(rowPlace(verdict.WrongRow));
        else if (!verdict.Prime) {
            // A mask of 0 leaves no literals, so the grown term is a constant: 1 for an empty
            // product, 0 for an empty sum. It is written as a list of no terms, with !sums
            // choosing the constant.
            const std::string prime =
                verdict.GrowsInto.Mask == 0
                    ? core::WriteExpression(nullptr, 0, m_numVars, form, !sums, core::TNotation::nPlain)
                    : core::WriteExpression(&verdict.GrowsInto, 1, m_numVars, form, true, core::TNotation::nPlain);
            faults << tr("not prime: it grows into %1").arg(QString::fromStdString(prime));
        }
        // A term that covers nothing is trivially redundant, so saying it again would add nothing.
        if (verdict.Redundant && !verdict.CoversNothing)
            faults << (sums ? tr("redundant: the other terms give all the 0s it gives")
                            : tr("redundant: the other terms cover all the 1s it covers"));
        // Only faulty terms are listed, yet they keep their place in the answer: if just the third
        // has a fault, its entry reads term 3.
        if (faults.isEmpty())
            continue;
        const QString written = QString::fromUtf8(check.Text.data() + verdict.Begin,
                                                  static_cast<qsizetype>(verdict.End - verdict.Begin));
        // Both strings go into a single arg call, so a percent sign in one is not taken for a
        // place marker of the other.
        auto *item = new QListWidgetItem(tr("term %1, %2: %3").arg(i + 1).arg(written, faults.join("; ")));
        item->setData(RowRole, verdict.CoversNothing ? -1 : verdict.WrongRow);
        m_terms->addItem(item);
    }
    // Without verdicts there is no term to praise, and the list stays empty.
    if (m_terms->count() == 0 && !check.Verdicts.empty()) {
        auto *item = new QListWidgetItem(sums ? tr("Every sum is a prime implicate and none is redundant.")
                                              : tr("Every term is a prime implicant and none is redundant."));
        item->setData(RowRole, -1);
        m_terms->addItem(item);
    }
}

// Filed under the form that was searched, which need not be that of the text now in the line. The
// recheck then finds the stored minimum and needs no new search for that form.
void AnswerCheckDialog::searchFinished(const core::TMinimalResult &result) {
    m_minimum[formIndex(m_search.Form())] = result;
    recheck();
}

void AnswerCheckDialog::rowClicked(QListWidgetItem *item) {
    if (!item)
        return;
    // Missing data would read as 0 and select row 0, so every entry has to set RowRole, with a
    // negative value where there is no row to go to.
    const int row = item->data(RowRole).toInt();
    if (row >= 0 && row < core::RowCount(m_numVars))
        m_host.SelectRow(row);
}

}  // namespace windows
