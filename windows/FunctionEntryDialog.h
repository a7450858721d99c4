#pragma once

#include "FunctionReader.h"
#include "TextMarks.h"
#include "WindowLinks.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace windows {

// "Function...": a line where the user types or pastes a function in any
// form the function reader takes; below it, as it is typed, what was read
// (its N, its letters and the names read as them, how many 1s and
// don't-cares) or what is wrong, the faulty part marked in the line. Enter
// or OK sets the table and N through the host, as one undo step; Esc or
// Cancel changes nothing. Up and Down walk the texts set before, as a
// shell's history does.
class FunctionEntryDialog : public QDialog, public TFunctionEntryLink {
    Q_OBJECT

public:
    FunctionEntryDialog(QWidget *owner, TFunctionHost &host);

    void Open() override;

    QLineEdit *line() const { return m_line; }
    QLabel *feedback() const { return m_feedback; }
    QPushButton *okButton() const { return m_ok; }
    TextSpan markedSpan() const { return m_marked; }  // the fault's place in the line, as marked
    const QStringList &history() const { return m_history; }
    // The function the line reads as now, if it reads.
    const std::optional<core::TReadFunction> &function() const { return m_read; }

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reread();
    void walkHistory(int step);

    TFunctionHost &m_host;
    QLineEdit *m_line;
    WrappedLabel *m_feedback;
    QPushButton *m_ok;
    std::optional<core::TReadFunction> m_read;
    TextSpan m_marked;
    QStringList m_history;     // oldest first, each text set once, the last set last
    int m_historyAt = 0;       // the entry shown: m_history.size() for the line being typed
    QString m_draft;           // the line being typed, kept while the history is walked
    bool m_placed = false;
};

}  // namespace windows
