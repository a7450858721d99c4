/*
 * Shows the scene's map in a widget and turns clicks and keys into edits of a cell. The view only
 * reads the scene: an edit goes out as cellEdited, and whoever changes the scene calls
 * sceneChanged to have it laid out and painted again. Layout, badges and ground are each kept
 * between paints and renewed when what they depend on changes. Badges are placed from the
 * geometry's slots, so the layout always comes first.
 */
#include "MapView.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace windows {

namespace {

// The cells a map opens with when there is room: easy to read and to hit.
constexpr int ComfortableCell = 44;

QSize sizeOf(const core::TMapGeometry &g) { return QSize(g.Width, g.Height); }

}  // namespace

MapView::MapView(const MapScene &scene, QWidget *parent) : QWidget(parent), m_scene(scene), m_fonts(font()) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt then erases nothing before a paint, which holds because the ground covers the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layoutMap();
}

// Badges are placed even when the layout stays the same, since the loops may have changed. A focus
// row that the new number of variables no longer has goes back to 0.
void MapView::sceneChanged() {
    const core::TMapGeometry before = m_geometry;
    layoutMap();
    if (before.Layout.N != m_geometry.Layout.N || before.RowNumbers != m_geometry.RowNumbers ||
        before.ChipWidth != m_geometry.ChipWidth)
        updateGeometry();  // another smallest size
    if (m_focusRow >= core::RowCount(m_scene.numVars))
        m_focusRow = 0;
    placeBadges();
    update();
}

void MapView::setFocusRow(int row) {
    if (row < 0 || row >= core::RowCount(m_scene.numVars) || row == m_focusRow)
        return;
    m_focusRow = row;
    update();
}

// The comfortable size gives way when the texts need more: a smallest cell of 30 yields 44, one of
// 50 stays 50.
QSize MapView::sizeHint() const {
    const int smallest = core::SmallestCell(m_scene.numVars, m_scene.rowNumbers, m_scene.badgeDigits(), m_fonts);
    return sizeOf(core::MapGeometryAt(m_scene.numVars, std::max(smallest, ComfortableCell), m_scene.rowNumbers,
                                      m_scene.badgeDigits(), m_fonts));
}

QSize MapView::minimumSizeHint() const {
    const int smallest = core::SmallestCell(m_scene.numVars, m_scene.rowNumbers, m_scene.badgeDigits(), m_fonts);
    return sizeOf(core::MapGeometryAt(m_scene.numVars, smallest, m_scene.rowNumbers, m_scene.badgeDigits(), m_fonts));
}

// Does nothing while the key is unchanged. The fonts are not part of the key, so a font change has
// to reset it.
void MapView::layoutMap() {
    const LayoutKey key{m_scene.numVars, m_scene.rowNumbers, m_scene.badgeDigits(), width(), height()};
    if (key == m_layoutKey)
        return;
    m_layoutKey = key;
    m_geometry = core::FitMapGeometry(key.numVars, key.width, key.height, key.rowNumbers, key.badgeDigits, m_fonts);
}

void MapView::placeBadges() { m_badges = core::PlaceBadges(m_scene.loops, m_scene.numVars, m_geometry.BadgeSlots); }

void MapView::paintEvent(QPaintEvent *) {
    // The ground changes with the size, the layout and the colours only.
    const core::TMapGeometry &g = m_geometry;
    const qreal ratio = devicePixelRatioF();
    // Whatever alters the ground's look must be in this key or clear it, or an outdated picture
    // stays on screen; the palette's cacheKey stands for the colours.
    const QString key = QString("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                            .arg(width())
                            .arg(height())
                            .arg(g.Layout.N)
                            .arg(g.Cell)
                            .arg(g.Left)
                            .arg(g.Top)
                            .arg(g.RowNumbers)
                            .arg(palette().cacheKey())
                            .arg(ratio);
    if (key != m_groundKey) {
        m_groundKey = key;
        // Sized in device pixels: 400 by 300 at a ratio of 1.5 takes 600 by 450. The ratio is set
        // before painting so that the ground uses the widget's own coordinates.
        m_ground = QPixmap(size() * ratio);
        m_ground.setDevicePixelRatio(ratio);
        QPainter ground(&m_ground);
        m_painter.paintGround(ground, rect(), m_scene, g, palette());
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_ground);
    m_painter.paintContent(painter, m_scene, g, m_badges, palette(), &m_ground);
    if (hasFocus() && m_focusRow < core::RowCount(m_scene.numVars)) {
        const core::TRect cell = m_geometry.CellOfRow(m_focusRow);
        // Without a brush the cell's value stays visible. The inset of 2 keeps the pen of 3 inside
        // the cell: at a width of 44 the edges lie at 2 and 42, and the pen reaches 1.5 to either
        // side.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3, Qt::DotLine));
        painter.drawRect(QRect(cell.Left + 2, cell.Top + 2, cell.Width() - 4, cell.Height() - 4));
    }
}

// Of what the badges are placed by, a resize can change only the number of slots.
void MapView::resizeEvent(QResizeEvent *) {
    const int badgeSlots = m_geometry.BadgeSlots;
    layoutMap();
    if (m_geometry.BadgeSlots != badgeSlots)
        placeBadges();
}

void MapView::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange) {
        // The new base comes first, as the layout measures with it. Neither the ground's key nor
        // the layout's includes the font, so both are cleared by hand.
        m_fonts.setBase(font());
        m_painter.forgetTexts();
        m_groundKey.clear();
        m_layoutKey = {};
        layoutMap();
        placeBadges();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void MapView::edit(int row, TCellEdit edit) {
    if (row < 0 || row >= core::RowCount(m_scene.numVars))
        return;
    // Set before the signal, so a slot that runs directly finds the focus already on the edited
    // row.
    m_focusRow = row;
    emit cellEdited(row, edit);
    update();
}

// A right click steps the cell through 0, 1 and ?; any other toggles it,
// as on the list.
void MapView::mouseReleaseEvent(QMouseEvent *event) {
    const QPoint at = event->position().toPoint();
    const int row = m_geometry.RowAt(at.x(), at.y());
    if (row >= 0)
        edit(row, event->button() == Qt::RightButton ? TCellEdit::ceRightClick : TCellEdit::ceLeftClick);
}

void MapView::keyPressEvent(QKeyEvent *event) {
    std::uint8_t value;
    const QString typed = event->text();
    // The value is read only after CellOfMark has accepted the character. With Ctrl held, a mark
    // is not taken as an edit.
    if (typed.size() == 1 && core::CellOfMark(typed[0].toLatin1(), value) && !(event->modifiers() & Qt::ControlModifier)) {
        edit(m_focusRow, value == core::cvFalse  ? TCellEdit::ceSetFalse
                         : value == core::cvTrue ? TCellEdit::ceSetTrue
                                                 : TCellEdit::ceSetDontCare);
        return;
    }
    if (event->key() == Qt::Key_Space) {
        edit(m_focusRow, TCellEdit::ceStep);
        return;
    }
    int dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    default: QWidget::keyPressEvent(event); return;
    }
    // Across the whole grid of cells, from one sub-map into the next; the
    // focus stops at the outer edge.
    const core::TMapLayout l = core::MapLayout(m_scene.numVars);
    // Place and step become one column and row over all sub-maps, then are split again. With 4
    // columns to a sub-map and two side by side, Right from column 3 of the first gives x = 4,
    // which is sub-map 1, column 0; at x = 7 the clamp holds it, and setFocusRow ignores the
    // unchanged row.
    const core::TMapPlace p = core::PlaceOfRow(m_focusRow, m_scene.numVars);
    const int x = std::clamp(p.MapCol * l.CellCols + p.Col + dx, 0, l.MapCols * l.CellCols - 1);
    const int y = std::clamp(p.MapRow * l.CellRows + p.Row + dy, 0, l.MapRows * l.CellRows - 1);
    setFocusRow(core::RowAtPlace({x / l.CellCols, y / l.CellRows, x % l.CellCols, y % l.CellRows}, m_scene.numVars));
}

// The dotted frame is drawn only while the view has the focus, so gaining or losing it needs a
// repaint.
void MapView::focusInEvent(QFocusEvent *event) {
    update();
    QWidget::focusInEvent(event);
}

void MapView::focusOutEvent(QFocusEvent *event) {
    update();
    QWidget::focusOutEvent(event);
}

}  // namespace windows
