#pragma once

#include "AnswerCheck.h"
#include "MinimalSearch.h"
#include "TextMarks.h"
#include "WindowLinks.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace windows {

// "Check an answer...": the user types an expression for the table as it
// is now, and sees, as it is typed, whether it equals the table on every 0
// and 1 row (else each row where it differs, a click on one selecting that
// row in the main window), its cost against the proven minimum of its form
// (searched off the window's thread), and for a sum of products or a
// product of sums each term that is no implicant, not prime (with the
// prime it grows into) or redundant. The analysis is core::CheckAnswer's;
// this shows it. An edit of the table checks the answer again.
class AnswerCheckDialog : public QDialog, public TAnswerCheckLink {
    Q_OBJECT

public:
    AnswerCheckDialog(QWidget *owner, TFunctionHost &host);
    ~AnswerCheckDialog() override;

    void Open() override;
    void TableChanged(int numVars) override;

    QLineEdit *answerLine() const { return m_answer; }
    QLabel *verdictLabel() const { return m_verdict; }
    QListWidget *rowList() const { return m_rows; }  // the differing rows
    QLabel *costLabel() const { return m_cost; }
    QListWidget *termList() const { return m_terms; }  // the faulty terms
    TextSpan markedSpan() const { return m_marked; }
    bool searching() const { return m_search.Running(); }
    TMinimalSearch &search() { return m_search; }
    // The check shown, if the answer reads.
    const std::optional<core::TAnswerCheck> &check() const { return m_check; }

private:
    void recheck();
    void showCheck(const core::TAnswerCheck &check);
    QString costText(const core::TAnswerCheck &check) const;
    QString rowPlace(int row) const;
    void searchFinished(const core::TMinimalResult &result);
    void rowClicked(QListWidgetItem *item);

    TFunctionHost &m_host;
    int m_numVars = 3;
    QLineEdit *m_answer;
    WrappedLabel *m_verdict;
    QListWidget *m_rows;
    WrappedLabel *m_cost;
    QListWidget *m_terms;
    std::optional<core::TAnswerCheck> m_check;
    TextSpan m_marked;
    bool m_stale = true;  // the table changed while it was hidden
    bool m_placed = false;
    // The minimum of each form (rfSumOfProducts, rfProductOfSums) of the
    // table as it is now, once searched.
    std::array<std::optional<core::TMinimalResult>, 2> m_minimum;
    TMinimalSearch m_search;
};

}  // namespace windows
