#pragma once

#include "MapPainter.h"
#include "WindowLinks.h"

#include <QPixmap>
#include <QWidget>

namespace windows {

// The map itself: paints the window's scene at the largest cells that fit,
// and turns clicks and keys on its cells into edits. Never smaller than the
// smallest cells its texts fit in: in a scroll area it scrolls below that.
class MapView : public QWidget {
    Q_OBJECT

public:
    explicit MapView(const MapScene &scene, QWidget *parent = nullptr);

    // The scene changed: its cells, its loops or what is highlighted.
    void sceneChanged();
    const core::TMapGeometry &geometry() const { return m_geometry; }
    const std::vector<core::TBadge> &badges() const { return m_badges; }
    const MapFonts &fonts() const { return m_fonts; }
    int focusRow() const { return m_focusRow; }
    void setFocusRow(int row);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void cellEdited(int row, windows::TCellEdit edit);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void layoutMap();   // the geometry for this size
    void placeBadges();  // for the loops and the slots there are now
    void edit(int row, TCellEdit edit);

    // What the geometry was fitted for: refitted only when one changes.
    struct LayoutKey {
        int numVars = 0;
        bool rowNumbers = false;
        int badgeDigits = 0, width = -1, height = -1;
        bool operator==(const LayoutKey &) const = default;
    };

    const MapScene &m_scene;
    MapFonts m_fonts;
    MapPainter m_painter{m_fonts};
    LayoutKey m_layoutKey;
    // The map's ground as last painted, and what it was painted for.
    QPixmap m_ground;
    QString m_groundKey;
    core::TMapGeometry m_geometry;
    std::vector<core::TBadge> m_badges;
    int m_focusRow = 0;
};

}  // namespace windows
