#pragma once

#include "Working.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace windows {

// One cell of a section's table, as StepsTableModel shows it.
struct StepsCell {
    QString text;
    QString toolTip;           // the whole cell said in words, for a screen reader too; the text when empty
    bool fixed = false;        // binary or a row pattern: a fixed-width font
    bool strong = false;       // bold and tinted: an essential prime, a kept term, a row that makes one essential
    bool dim = false;          // greyed: a combined entry, a dropped term
    bool right = false;        // numbers, aligned right
};

// A section of the Steps window as a plain table of texts, built once a
// working arrives.
class StepsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit StepsTableModel(QObject *parent = nullptr);
    void setContent(QStringList header, std::vector<std::vector<StepsCell>> rows);
    const std::vector<std::vector<StepsCell>> &rows() const { return m_rows; }
    QString text(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_header;
    std::vector<std::vector<StepsCell>> m_rows;
    QFont m_fixed;
};

// The prime chart: a row for each cell to cover, a column for each prime
// that covers one, a mark where the prime covers the row. Its texts are
// made as the view asks for them: at 8 variables it holds tens of
// thousands of cells.
class PrimeChartModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit PrimeChartModel(QObject *parent = nullptr);
    void setWorking(std::shared_ptr<const core::TWorking> working);

    bool covers(int row, int column) const;
    bool essentialColumn(int column) const;
    bool essentialRow(int row) const;  // the row that makes a prime essential

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const core::TWorking> m_working;
    std::vector<char> m_covers;  // rows x columns
    std::vector<char> m_essentialColumn, m_essentialRow;
    std::vector<int> m_coverCount;  // the primes covering each row
    QFont m_fixed;
};

}  // namespace windows
