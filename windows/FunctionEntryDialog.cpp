/*
 * Lets the user type a function and reads it again at each change of the line. reread() is the
 * centre: from the line's text it sets m_read, the feedback, the marked span and the OK button
 * together, and accept() passes on what it left in m_read. The host tells the table's N for the
 * reading and takes the accepted function. Accepted texts form a history that lasts as long as the
 * dialog object, and a text recalled from it goes through the same rereading.
 */
#include "FunctionEntryDialog.h"

#include "CountedText.h"
#include "ReadMessage.h"
#include "TruthTable.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace windows {

namespace {

// A free function has no translation context of its own, so the texts are looked up in the
// dialog's.
QString kindName(core::TReadKind kind) {
    switch (kind) {
    case core::TReadKind::rkColumn: return FunctionEntryDialog::tr("An output column");
    case core::TReadKind::rkRows: return FunctionEntryDialog::tr("Rows of a table");
    case core::TReadKind::rkList: return FunctionEntryDialog::tr("An index list");
    case core::TReadKind::rkExpression: return FunctionEntryDialog::tr("An expression");
    }
    return {};
}

// The text read as the window reads it, but where the text itself gives no
// N (an expression or an index list without a header, whose N is only its
// highest letter or row), with the window's N when that holds it.
bool readForWindow(const QByteArray &text, int windowN, core::TReadFunction &read, core::TReadError &error) {
    const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
    // The first reading lets the text decide its N, and its error is the one the user sees.
    if (!core::ReadFunction(view, {}, read, error))
        return false;
    const bool givesN = read.NamedByHeader || read.Kind == core::TReadKind::rkColumn ||
                        read.Kind == core::TReadKind::rkRows;
    // N is only ever widened: a'b alone reads with N = 2, and in a window at 4 it is read again
    // for 4. A text that needs 5 letters keeps its 5.
    if (!givesN && read.NumVars < windowN) {
        core::TReadFunction wider;
        core::TReadError ignored;
        // If the wider reading fails, the first one, which succeeded, stands and the error is
        // dropped.
        if (core::ReadFunction(view, {windowN, false}, wider, ignored))
            read = std::move(wider);
    }
    return true;
}

}  // namespace

FunctionEntryDialog::FunctionEntryDialog(QWidget *owner, TFunctionHost &host) : QDialog(owner), m_host(host) {
    setWindowTitle(tr("Function"));
    auto *prompt = new WrappedLabel(tr("Type or paste a function: an output column (01010111), rows (101 1, one a "
                                 "line), an index list (m(1,3,5) + d(7)) or an expression (a'b + c, "
                                 "f(x,y,z) = x'y + z)."));
    m_line = new QLineEdit;
    m_line->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_line->setAccessibleName(tr("Function"));
    m_line->setToolTip(tr("Up and Down bring back the functions set before"));
    m_line->setClearButtonEnabled(true);
    // Key presses go to the focused line and not to the dialog, so the history keys have to be
    // caught there.
    m_line->installEventFilter(this);
    prompt->setBuddy(m_line);
    // Room for three lines of what was read, so the dialog does not jump as
    // the text changes.
    m_feedback = new WrappedLabel({}, 3 * QFontMetrics(font()).lineSpacing());
    m_feedback->setTextFormat(Qt::PlainText);
    m_feedback->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_feedback->setAccessibleName(tr("What was read"));
    m_feedback->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);

    // Buttons of its own: the standard ones' texts need Qt's translations,
    // which a system may lack.
    auto *buttons = new QDialogButtonBox;
    m_ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    m_ok->setDefault(true);
    m_ok->setToolTip(tr("Set the table to this function, as one step that Undo takes back"));
    connect(buttons, &QDialogButtonBox::accepted, this, &FunctionEntryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FunctionEntryDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_line);
    layout->addWidget(m_feedback, 1);
    layout->addWidget(buttons);

    // Wide enough for a table of 4 variables written out, never wider than
    // a small screen.
    const QFontMetrics metrics(m_line->font());
    m_line->setMinimumWidth(std::min(metrics.horizontalAdvance(QString(40, '0')), 420));

    // textChanged comes for typed and for set texts alike, so a recalled entry is read too.
    // textEdited comes only for the user's edits, so walking the history does not reset its own
    // place, while an edit of a recalled entry makes it the line being typed.
    connect(m_line, &QLineEdit::textChanged, this, [this] { reread(); });
    connect(m_line, &QLineEdit::textEdited, this, [this] { m_historyAt = static_cast<int>(m_history.size()); });
    reread();
}

void FunctionEntryDialog::Open() {
    // A second call while the dialog is shown only brings it forward; the text typed so far stays.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    m_line->clear();
    m_draft.clear();
    m_historyAt = static_cast<int>(m_history.size());
    reread();
    // Sized at the first opening only, so later ones keep the size the user gave it.
    if (!m_placed) {
        m_placed = true;
        QSize size = sizeHint().expandedTo(QSize(m_line->minimumWidth() * 3 / 2, 0));
        if (const QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen())
            size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
        // The minimum is applied after the screen's limit and wins over it.
        resize(size.expandedTo(minimumSizeHint()));
    }
    m_line->setFocus();
    // open() returns at once; the answer comes later through accept().
    open();
}

void FunctionEntryDialog::reread() {
    const QString text = m_line->text();
    // Cleared first, so that an empty or faulty text leaves no function of the former text behind
    // and OK goes off.
    m_read.reset();
    m_marked = {};
    if (text.trimmed().isEmpty()) {
        m_feedback->setWrappedText(tr("Nothing typed yet."));
    } else {
        // The reader works on UTF-8 bytes while the line counts in UTF-16 units, so an error's
        // place goes through Utf16Span() before it is marked.
        const QByteArray bytes = text.toUtf8();
        core::TReadFunction read;
        core::TReadError error;
        if (readForWindow(bytes, m_host.TableNumVars(), read, error)) {
            const int n = read.NumVars;
            QStringList letters;
            for (int v = 0; v < n; ++v)
                letters << QString(QChar('a' + v));
            int ones = 0, dontCares = 0;
            for (int row = 0; row < core::RowCount(n); ++row) {
                ones += read.Cells[static_cast<std::size_t>(row)] == core::cvTrue;
                dontCares += read.Cells[static_cast<std::size_t>(row)] >= core::cvDontCare;
            }
            // What is neither 1 nor don't-care is 0: m(1,3,5) + d(7) at N = 3 has 8 rows, 3 ones
            // and 1 don't-care, so 4 zeros.
            const int zeros = core::RowCount(n) - ones - dontCares;
            QStringList lines;
            lines << (n == 1 ? tr("%1 of N = %2, the letter %3.") : tr("%1 of N = %2, the letters %3."))
                         .arg(kindName(read.Kind))
                         .arg(n)
                         .arg(letters.join(", "));
            if (const std::string renamed = RenamingMessage(read); !renamed.empty())
                lines << tr("Names read as letters: %1.").arg(QString::fromStdString(renamed));
            lines << tr("%1, %2 and %3.")
                         .arg(Counted(ones, tr("1 one"), tr("%1 ones")),
                              Counted(dontCares, tr("1 don't-care"), tr("%1 don't-cares")),
                              Counted(zeros, tr("1 zero"), tr("%1 zeros")));
            if (n != m_host.TableNumVars())
                lines << tr("OK sets N to %1 (it is %2 now).").arg(n).arg(m_host.TableNumVars());
            m_feedback->setWrappedText(lines.join('\n'));
            m_read = std::move(read);
        } else {
            m_feedback->setWrappedText(QString::fromStdString(ReadErrorMessage(error, {bytes.constData(), static_cast<std::size_t>(bytes.size())})));
            m_marked = Utf16Span(text, error.Offset, error.Length);
        }
    }
    // Runs after each reading, so an empty span replaces the mark of an earlier fault.
    MarkSpan(m_line, m_marked);
    m_ok->setEnabled(m_read.has_value());
    m_line->setAccessibleDescription(m_feedback->text());
}

void FunctionEntryDialog::accept() {
    // The slot is public and can be called while OK is disabled.
    if (!m_read)
        return;
    const QString text = m_line->text();
    // A text set again moves to the end: A, B, C with B repeated becomes A, C, B.
    m_history.removeAll(text);
    m_history << text;
    m_historyAt = static_cast<int>(m_history.size());
    // A copy, so a reread() during the closing or the host's call cannot change the function
    // handed over.
    const core::TReadFunction read = *m_read;
    // Closes first, so the dialog is already hidden when the host changes the table.
    QDialog::accept();
    m_host.SetFunction(read);
}

// Places run from 0, the oldest entry, to the history's size, the line being typed. With three
// entries Up goes from 3 to 2, the newest, and Down from there brings the draft back; at either
// end the step does nothing.
void FunctionEntryDialog::walkHistory(int step) {
    const int size = static_cast<int>(m_history.size());
    const int at = std::clamp(m_historyAt + step, 0, size);
    if (at == m_historyAt)
        return;
    // The draft is saved only on leaving the last place; saved at each step, it would be
    // overwritten by a recalled entry.
    if (m_historyAt == size)
        m_draft = m_line->text();
    m_historyAt = at;
    m_line->setText(at == size ? m_draft : m_history[at]);
}

bool FunctionEntryDialog::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_line && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Arrow keys can carry the keypad modifier, as on macOS. With Shift, Ctrl or Alt they go
        // on to the line itself.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Up) {
                walkHistory(-1);
                return true;
            }
            if (key->key() == Qt::Key_Down) {
                walkHistory(1);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace windows
