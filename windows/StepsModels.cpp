/*
 * Serves the steps of a minimization to Qt's table views. StepsTableModel holds finished cells and
 * turns each cell's flags into fonts, colours and alignment when a view asks. PrimeChartModel
 * keeps the shared working itself and works out once, when it arrives, which prime covers which
 * row, so that its texts can be made on demand from small arrays. Both replace their whole content
 * inside a model reset, after which indexes taken before are no longer valid. The bold font and
 * the colours are read from the application at each request, while the fixed-width font is taken
 * at construction.
 */
#include "StepsModels.h"

#include "TruthTable.h"
#include "WorkingReport.h"

#include <QApplication>
#include <QColor>
#include <QFontDatabase>
#include <QPalette>

#include <algorithm>

namespace windows {

namespace {

// The tint of an essential prime's column and of the rows that make one
// essential, from the palette so that it reads in a dark one too.
QColor tint() {
    QColor color = QApplication::palette().color(QPalette::Highlight);
    // Alpha 70 of 255 lets the base colour show through the highlight, so the cell's text stays
    // readable.
    color.setAlpha(70);
    return color;
}

QFont bold() {
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
}

}  // namespace

StepsTableModel::StepsTableModel(QObject *parent)
    : QAbstractTableModel(parent), m_fixed(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {}

// The header decides the number of columns, and a row may be shorter: data() gives nothing for the
// cells it lacks. Both parts change between the begin and the end of the reset, so that no view
// reads a new header over old rows.
void StepsTableModel::setContent(QStringList header, std::vector<std::vector<StepsCell>> rows) {
    beginResetModel();
    m_header = std::move(header);
    m_rows = std::move(rows);
    endResetModel();
}

QString StepsTableModel::text(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return {};
    const auto &cells = m_rows[static_cast<std::size_t>(row)];
    return column >= 0 && column < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(column)].text
                                                                   : QString();
}

// Qt asks this for the children of a cell too; a table's cells have none, so a valid parent counts
// 0.
int StepsTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int StepsTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_header.size());
}

QVariant StepsTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(m_rows.size()))
        return {};
    const auto &cells = m_rows[static_cast<std::size_t>(index.row())];
    if (index.column() >= static_cast<int>(cells.size()))
        return {};
    const StepsCell &cell = cells[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return cell.toolTip.isEmpty() ? cell.text : cell.toolTip;
    case Qt::FontRole:
        // A fixed-width cell gets its bold here, on its own font, since bold() starts from the
        // application's font and would lose the equal widths.
        if (cell.fixed) {
            QFont font = m_fixed;
            font.setBold(cell.strong);
            return font;
        }
        // An empty QVariant leaves the choice to the view, which then uses its own font or colour.
        return cell.strong ? QVariant(bold()) : QVariant();
    case Qt::BackgroundRole:
        return cell.strong ? QVariant(tint()) : QVariant();
    case Qt::ForegroundRole:
        return cell.dim ? QVariant(QApplication::palette().color(QPalette::Disabled, QPalette::Text)) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | (cell.right ? Qt::AlignRight : Qt::AlignLeft));
    default:
        return {};
    }
}

QVariant StepsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole) && section >= 0 &&
        section < m_header.size())
        return m_header[section];
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return QAbstractTableModel::headerData(section, orientation, role);
}

// ---- the prime chart -------------------------------------------------------

PrimeChartModel::PrimeChartModel(QObject *parent)
    : QAbstractTableModel(parent), m_fixed(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {}

// Turns the lists of the working into a flat grid, read as row * columns + column, with counts and
// flags beside it. With no working the arrays stay empty and both counts are 0, so the range
// checks keep readers out of them.
void PrimeChartModel::setWorking(std::shared_ptr<const core::TWorking> working) {
    beginResetModel();
    m_working = std::move(working);
    m_covers.clear();
    m_essentialColumn.clear();
    m_essentialRow.clear();
    m_coverCount.clear();
    if (m_working) {
        const core::TWorking &w = *m_working;
        const std::size_t rows = w.Rows.size(), columns = w.ChartPrimes.size();
        m_covers.assign(rows * columns, 0);
        m_coverCount.assign(rows, 0);
        m_essentialColumn.assign(columns, 0);
        m_essentialRow.assign(rows, 0);
        // A row's place among the rows to cover, by its number.
        std::vector<int> place(static_cast<std::size_t>(core::RowCount(w.NumVars)), -1);
        // For three variables and Rows 1, 3, 5 the table becomes -1, 0, -1, 1, -1, 2, -1, -1: row
        // 3 sits at place 1, and -1 marks a row that need not be covered.
        for (std::size_t r = 0; r < rows; ++r)
            place[static_cast<std::size_t>(w.Rows[r])] = static_cast<int>(r);
        for (std::size_t c = 0; c < columns; ++c) {
            const core::TWorkingPrime &prime = w.Primes[static_cast<std::size_t>(w.ChartPrimes[c])];
            for (int row : prime.Rows) {
                const int r = place[static_cast<std::size_t>(row)];
                if (r >= 0) {
                    // In a chart of 2 columns, a prime in column 0 that covers the row at place 1
                    // sets entry 1 * 2 + 0 = 2. The count beside it later tells which rows have a
                    // single prime.
                    m_covers[static_cast<std::size_t>(r) * columns + c] = 1;
                    ++m_coverCount[static_cast<std::size_t>(r)];
                }
            }
        }
        for (const core::TEssentialPrime &essential : w.Essentials) {
            // An essential prime is named by its index in Primes, while the flags go by column, so
            // its column is looked up in ChartPrimes.
            const auto column = std::find(w.ChartPrimes.begin(), w.ChartPrimes.end(), essential.Prime);
            if (column != w.ChartPrimes.end())
                m_essentialColumn[static_cast<std::size_t>(column - w.ChartPrimes.begin())] = 1;
            if (essential.Row >= 0 && place[static_cast<std::size_t>(essential.Row)] >= 0)
                m_essentialRow[static_cast<std::size_t>(place[static_cast<std::size_t>(essential.Row)])] = 1;
        }
    }
    endResetModel();
}

bool PrimeChartModel::covers(int row, int column) const {
    // The range is checked before the grid is indexed: a column beyond the end would otherwise
    // land in the next row of the flat array.
    return m_working && row >= 0 && column >= 0 && row < rowCount() && column < columnCount() &&
           m_covers[static_cast<std::size_t>(row) * m_working->ChartPrimes.size() + static_cast<std::size_t>(column)];
}

bool PrimeChartModel::essentialColumn(int column) const {
    return column >= 0 && column < columnCount() && m_essentialColumn[static_cast<std::size_t>(column)];
}

bool PrimeChartModel::essentialRow(int row) const {
    return row >= 0 && row < rowCount() && m_essentialRow[static_cast<std::size_t>(row)];
}

int PrimeChartModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() || !m_working ? 0 : static_cast<int>(m_working->Rows.size());
}

int PrimeChartModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() || !m_working ? 0 : static_cast<int>(m_working->ChartPrimes.size());
}

QVariant PrimeChartModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || !m_working)
        return {};
    const int r = index.row(), c = index.column();
    const bool mark = covers(r, c);
    // The count is read only for a marked cell, which covers() has already found to lie inside the
    // chart.
    const bool only = mark && m_coverCount[static_cast<std::size_t>(r)] == 1;
    const bool strong = essentialColumn(c) || essentialRow(r);
    switch (role) {
    case Qt::DisplayRole:
        // A filled mark where the prime is the only one that covers the row.
        return mark ? (only ? QStringLiteral("\u25cf") : QStringLiteral("\u00d7")) : QString();
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: {
        const core::TWorking &w = *m_working;
        const int prime = w.ChartPrimes[static_cast<std::size_t>(c)];
        const QString name = QString::fromStdString(core::PrimeName(prime));
        const QString term = QString::fromStdString(w.Primes[static_cast<std::size_t>(prime)].Text);
        const int row = w.Rows[static_cast<std::size_t>(r)];
        // arg(name, term) fills %1 and %2 together; arg(row) then takes the lowest number left,
        // %3.
        if (!mark)
            return tr("%1 (%2) does not cover row %3").arg(name, term).arg(row);
        if (only)
            return tr("%1 (%2) is the only prime that covers row %3: it is essential").arg(name, term).arg(row);
        return tr("%1 (%2) covers row %3").arg(name, term).arg(row);
    }
    case Qt::BackgroundRole:
        return strong ? QVariant(tint()) : QVariant();
    case Qt::FontRole:
        return only ? QVariant(bold()) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant PrimeChartModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!m_working)
        return {};
    const core::TWorking &w = *m_working;
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
        // A column number is not a prime's number: ChartPrimes maps it to the index in Primes that
        // the name and the term go by.
        const int prime = w.ChartPrimes[static_cast<std::size_t>(section)];
        if (role == Qt::DisplayRole)
            return QString::fromStdString(core::PrimeName(prime));
        if (role == Qt::ToolTipRole)
            return QString::fromStdString(core::PrimeName(prime) + ": " + w.Primes[static_cast<std::size_t>(prime)].Text) +
                   (essentialColumn(section) ? QStringLiteral(", ") + tr("essential") : QString());
        if (role == Qt::FontRole && essentialColumn(section))
            return bold();
    }
    if (orientation == Qt::Vertical && section >= 0 && section < rowCount()) {
        const int row = w.Rows[static_cast<std::size_t>(section)];
        // The number is padded to three places, enough for row 255 of 8 variables, so the binary
        // texts line up in the fixed-width font: row 5 of three variables shows as two blanks, 5,
        // two blanks, 101.
        if (role == Qt::DisplayRole)
            return QStringLiteral("%1  %2").arg(row, 3).arg(QString::fromStdString(core::BinaryText(
                                                           static_cast<std::uint32_t>(row), w.NumVars)));
        if (role == Qt::FontRole) {
            QFont font = m_fixed;
            font.setBold(essentialRow(section));
            return font;
        }
        if (role == Qt::ToolTipRole && essentialRow(section))
            return tr("Row %1 makes a prime essential: only one prime covers it").arg(row);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace windows
