// The map window on a small screen: CTest runs this on a virtual screen of
// 1024 x 600 pixels, at scale 1 and 2, in English and in Spanish. The window
// opens within the screen's room, its least size fits the screen, and at
// that size and the size it opens at no control overlaps another or is cut:
// only the map scrolls, and only where its cells would be smaller than
// their texts.
#include "HelpWindow.h"
#include "MapView.h"
#include "MapWindow.h"
#include "TApplication.h"
#include "TruthTable.h"
#include "UBoolean.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <bitset>
#include <memory>

namespace {

// The controls a person sees, each with what it must have room for.
QList<QWidget *> Controls(QWidget *window) {
    QList<QWidget *> controls;
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (!child->isVisibleTo(window))
            continue;
        if (qobject_cast<QAbstractButton *>(child) || qobject_cast<QComboBox *>(child) ||
            qobject_cast<QPlainTextEdit *>(child) || qobject_cast<QListView *>(child) ||
            qobject_cast<QScrollArea *>(child) || (qobject_cast<QLabel *>(child) && !static_cast<QLabel *>(child)->text().isEmpty()))
            controls << child;
    }
    return controls;
}

QString Name(const QWidget *w) {
    QString text = w->metaObject()->className();
    if (const auto *label = qobject_cast<const QLabel *>(w))
        text += " \"" + label->text() + "\"";
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        text += " \"" + button->text() + "\"";
    if (const auto *combo = qobject_cast<const QComboBox *>(w))
        text += " \"" + combo->currentText() + "\"";
    return text;
}

// Empty when every control has its room and none overlaps another.
QString Crowded(QWidget *window) {
    const QList<QWidget *> controls = Controls(window);
    for (int i = 0; i < controls.size(); ++i) {
        QWidget *c = controls[i];
        const QRect at(c->mapTo(window, QPoint(0, 0)), c->size());
        if (!window->rect().contains(at))
            return Name(c) + " reaches out of the window";
        // What a layout gives a control at least: its own minimum where set,
        // else its hint's.
        const QSize hint = c->minimumSizeHint();
        QSize needs(c->minimumWidth() > 0 ? c->minimumWidth() : hint.width(),
                    c->minimumHeight() > 0 ? c->minimumHeight() : hint.height());
        if (const auto *label = qobject_cast<QLabel *>(c)) {
            needs = label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
        } else if (qobject_cast<QAbstractButton *>(c) || qobject_cast<QComboBox *>(c)) {
            needs = c->sizeHint();  // the whole caption, or the longest entry
        }
        if (c->width() < needs.width() || c->height() < needs.height())
            return QString("%1 is %2 x %3, but needs %4 x %5")
                .arg(Name(c))
                .arg(c->width())
                .arg(c->height())
                .arg(needs.width())
                .arg(needs.height());
        for (int j = 0; j < i; ++j) {
            QWidget *d = controls[j];
            if (c->isAncestorOf(d) || d->isAncestorOf(c))
                continue;
            const QRect other(d->mapTo(window, QPoint(0, 0)), d->size());
            if (at.intersects(other))
                return Name(c) + " overlaps " + Name(d);
        }
    }
    return {};
}

void LoadSym345() {
    for (int row = 0; row < 256; ++row) {
        const std::size_t ones = std::bitset<8>(static_cast<unsigned>(row)).count();
        core::Table[row] = ones >= 3 && ones <= 5 ? core::cvTrue : core::cvFalse;
    }
}

}  // namespace

class MapFitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrmBoolean> form;

    // The map of N variables; at 8, of the 560-prime function.
    windows::MapWindow *Open(int n) {
        form = std::make_unique<TFrmBoolean>();  // clears the table, as at start
        if (n == 8)
            LoadSym345();
        form->SetNumVars(n);
        form->Show();
        if (!QTest::qWaitForWindowExposed(form->Widget()))
            return nullptr;
        form->ShowKarnaughMap();
        auto *map = dynamic_cast<windows::MapWindow *>(form->KarnaughMap());
        return map && QTest::qWaitForWindowExposed(map) ? map : nullptr;
    }

private slots:
    void init() { core::ClearTable(); }
    void cleanup() { form.reset(); }

    void theScreenIsTheSmallOne() {
        const QScreen *screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->geometry().size() * screen->devicePixelRatio(), QSize(1024, 600));
    }

    void opensWithinTheScreen_data() {
        QTest::addColumn<int>("n");
        for (int n : {1, 3, 4, 6, 8})
            QTest::addRow("%d variables", n) << n;
    }
    void opensWithinTheScreen() {
        QFETCH(int, n);
        windows::MapWindow *map = Open(n);
        QVERIFY(map);
        const QRect area = map->screen()->availableGeometry();
        QVERIFY2(area.contains(map->frameGeometry()),
                 qPrintable(QString("%1 x %2 at %3,%4 on %5 x %6")
                                .arg(map->frameGeometry().width())
                                .arg(map->frameGeometry().height())
                                .arg(map->frameGeometry().x())
                                .arg(map->frameGeometry().y())
                                .arg(area.width())
                                .arg(area.height())));
        QVERIFY2(Crowded(map).isEmpty(), qPrintable(Crowded(map)));
        // The map scrolls only when its cells are as small as their texts allow.
        const QScrollArea *scroll = map->mapArea();
        if (scroll->horizontalScrollBar()->isVisible() || scroll->verticalScrollBar()->isVisible())
            QCOMPARE(map->mapView()->geometry().Cell,
                     core::SmallestCell(n, true, static_cast<int>(std::to_string(map->loopTerms().size()).size()),
                                        map->mapView()->fonts()));
        // The help window too.
        form->ShowHelp();
        auto *help = dynamic_cast<windows::HelpWindow *>(form->HelpWindow());
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QVERIFY(area.contains(help->frameGeometry()));
    }

    // At its least size, with the longest texts it shows: a result of 92
    // terms, and the search's own line while it runs.
    void atItsLeastSizeNothingIsCutOrOverlaps_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("searching");
        QTest::newRow("4 variables") << 4 << false;
        QTest::newRow("8 variables, the buttons' 92 terms") << 8 << false;
        QTest::newRow("8 variables, minimal, searching") << 8 << true;
    }
    void atItsLeastSizeNothingIsCutOrOverlaps() {
        QFETCH(int, n);
        QFETCH(bool, searching);
        windows::MapWindow *map = Open(n);
        if (n == 8)
            QCOMPARE(map->loopTerms().size(), 92u);
        QVERIFY(map);
        if (searching) {
            map->resultBox()->setCurrentIndex(1);
            map->search().HoldAtStep(0);
            // A new search, held: four cells changed, for a table whose
            // search takes steps.
            for (int row : {0x07, 0x0F, 0x1F, 0x3F})
                form->EditRow(row, false);
            QTRY_VERIFY(map->search().Held());
            const QString status = windows::MapWindow::tr(
                "Searching for the minimum: the map shows the best cover so far, no fewer than %1.");
            QTRY_VERIFY(map->statusText().startsWith(status.section("%1", 0, 0)));
        }
        const QSize least = map->minimumSizeHint().expandedTo(map->minimumSize());
        const QRect area = map->screen()->availableGeometry();
        const QSize frame = map->frameGeometry().size() - map->size();
        QVERIFY2(least.width() + frame.width() <= area.width() && least.height() + frame.height() <= area.height(),
                 qPrintable(QString("least %1 x %2 on %3 x %4").arg(least.width()).arg(least.height())
                                .arg(area.width()).arg(area.height())));
        map->resize(least);
        QTRY_COMPARE(map->size(), least);
        QVERIFY2(Crowded(map).isEmpty(), qPrintable(Crowded(map)));
        // Every sub-map can be brought into view.
        const QScrollArea *scroll = map->mapArea();
        QVERIFY(scroll->widget()->width() <= scroll->viewport()->width() + scroll->horizontalScrollBar()->maximum());
        QVERIFY(scroll->widget()->height() <= scroll->viewport()->height() + scroll->verticalScrollBar()->maximum());
        if (searching)
            map->search().ReleaseHold();
    }
};

int main(int argc, char **argv) {
    forms::TApplication application(argc, argv);  // the language of the system's locale, as at start
    if (!application.Initialize())
        return 1;
    MapFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MapFitTest.moc"
