/*
 * Turns the terms of a result into the rows of a Qt list: text, tooltip, sentence for screen
 * readers, font and a painted badge. setTerms replaces the terms and their settings together; the
 * view then asks data, which checks the index and passes the row to the helpers. Texts and badges
 * are made anew at each request from the stored terms. A term's place in the list gives its number
 * and picks its colour and line style, so the order passed to setTerms matters.
 */
#include "TermListModel.h"

#include "ExpressionWriter.h"
#include "KarnaughMap.h"
#include "MapPainter.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QStringList>

namespace windows {

namespace {

// More runs than this are said as a span, not one by one.
constexpr int MostRunsSaid = 6;

QString literalsText(int count) {
    return count == 1 ? TermListModel::tr("1 literal") : TermListModel::tr("%1 literals").arg(count);
}

// Needs at least one item, since the last is taken without a check.
QString joined(const QStringList &parts) {
    if (parts.size() == 1)
        return parts.front();
    //: The last two items of a list: "4, 5 and 12".
    return TermListModel::tr("%1 and %2").arg(parts.mid(0, parts.size() - 1).join(", "), parts.back());
}

}  // namespace

QString coveredRowsText(const core::TTerm &term, int numVars) {
    const std::vector<core::TRowRun> runs = core::RowRuns(term, numVars);
    if (runs.size() == 1 && runs[0].First == 0 && runs[0].Last == core::RowCount(numVars) - 1)
        return TermListModel::tr("every row");
    if (runs.size() == 1 && runs[0].First == runs[0].Last)
        return TermListModel::tr("row %1").arg(runs[0].First);
    // Runs of three rows or more become one part, shorter ones a part for each row: runs 0-3 and
    // 8-9 give "0 to 3", "8", "9", said as "rows 0 to 3, 8 and 9".
    QStringList parts;
    int rows = 0;
    for (const core::TRowRun &run : runs) {
        // Both ends belong to the run, hence the 1: 4 to 5 is two rows.
        rows += run.Last - run.First + 1;
        if (run.Last - run.First >= 2)
            parts << TermListModel::tr("%1 to %2").arg(run.First).arg(run.Last);
        else
            for (int row = run.First; row <= run.Last; ++row)
                parts << QString::number(row);
    }
    // The limit counts parts, so a run of two rows counts twice: four such pairs make 8 parts and
    // are said as "8 rows from ... to ...".
    if (parts.size() > MostRunsSaid)
        return TermListModel::tr("%1 rows from %2 to %3").arg(rows).arg(runs.front().First).arg(runs.back().Last);
    return TermListModel::tr("rows %1").arg(joined(parts));
}

TermListModel::TermListModel(QObject *parent) : QAbstractListModel(parent) {}

void TermListModel::setTerms(const std::vector<core::TTerm> &terms, int numVars, bool productOfSums, bool dark) {
    // The reset brackets all four fields, so that attached views drop their old indexes and read
    // terms and settings that belong together.
    beginResetModel();
    m_terms = terms;
    m_numVars = numVars;
    m_productOfSums = productOfSums;
    m_dark = dark;
    endResetModel();
}

int TermListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_terms.size());
}

// As the expression spells it: a product, or a sum, in parentheses when
// there are two or more.
QString TermListModel::termText(int row) const {
    const core::TTerm &term = m_terms[static_cast<std::size_t>(row)];
    if (!m_productOfSums)
        return QString::fromStdString(core::ProductText(term, m_numVars));
    const QString sum = QString::fromStdString(core::SumText(term, m_numVars));
    // A sum standing alone, or a term with an empty mask, needs no parentheses.
    return term.Mask == 0 || m_terms.size() < 2 ? sum : "(" + sum + ")";
}

QString TermListModel::spokenText(int row) const {
    const core::TTerm &term = m_terms[static_cast<std::size_t>(row)];
    //: "term 3 of 12: a/bc, 3 literals, covers rows 4 and 5"
    return tr("term %1 of %2: %3, %4, covers %5")
        .arg(row + 1)
        .arg(rowCount())
        .arg(termText(row), literalsText(core::LiteralCount(term)), coveredRowsText(term, m_numVars));
}

QVariant TermListModel::data(const QModelIndex &index, int role) const {
    // termText, spokenText and badge don't check the row themselves; this test keeps it within
    // m_terms.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return termText(row);
    case Qt::ToolTipRole: {
        const core::TTerm &term = m_terms[static_cast<std::size_t>(row)];
        //: A term's tooltip: the whole term, then what it has and covers.
        return tr("%1\nterm %2: %3, covers %4")
            .arg(termText(row))
            .arg(row + 1)
            .arg(literalsText(core::LiteralCount(term)), coveredRowsText(term, m_numVars));
    }
    case Qt::AccessibleTextRole:
        return spokenText(row);
    case Qt::DecorationRole:
        return badge(row);
    case Qt::FontRole:
        return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    default:
        return {};
    }
}

// The loop's number in a chip of its colour, and a sample of its line.
QPixmap TermListModel::badge(int row) const {
    const qreal ratio = qApp->devicePixelRatio();
    const QSize size(58, 18);
    // The pixmap is sized in device pixels but painted in logical ones: at ratio 2 it holds 116 by
    // 36, while the coordinates below still run over 58 by 18.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QColor colour = loopColor(row, m_dark);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(1, 1, 28, size.height() - 2), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(m_dark ? QColor(0x1E, 0x1E, 0x20) : QColor(Qt::white));
    painter.drawText(QRectF(1, 1, 28, size.height() - 2), Qt::AlignCenter, QString::number(row + 1));
    painter.setPen(QPen(colour, 2, loopPen(row)));
    painter.drawLine(QPointF(33, size.height() / 2.0), QPointF(size.width() - 2, size.height() / 2.0));
    return pixmap;
}

}  // namespace windows
