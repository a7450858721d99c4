#pragma once

#include "Minimizer.h"

#include <QAbstractListModel>
#include <QPixmap>

#include <vector>

namespace windows {

// The terms of the result the map draws, one row each: the term as the
// writers spell it, with its loop's badge and line as the decoration, the
// whole term and what it covers as the tooltip, and a sentence for screen
// readers ("term 3 of 12: a/bc, 3 literals, covers rows 4 and 5").
class TermListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit TermListModel(QObject *parent = nullptr);

    // The loops of N variables; a product of sums' terms are those of the
    // inverted table, written as sums. Dark: the colours of a dark palette.
    void setTerms(const std::vector<core::TTerm> &terms, int numVars, bool productOfSums, bool dark);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    QString termText(int row) const;
    QString spokenText(int row) const;

private:
    QPixmap badge(int row) const;

    std::vector<core::TTerm> m_terms;
    int m_numVars = 3;
    bool m_productOfSums = false;
    bool m_dark = false;
};

// "rows 4 and 5", "rows 0 to 3 and 8 to 11", "row 5", "every row": the
// rows of a term, for the texts above.
QString coveredRowsText(const core::TTerm &term, int numVars);

}  // namespace windows
