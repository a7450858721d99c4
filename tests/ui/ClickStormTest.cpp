// Thousands of seeded random mouse events, keys and pastes on the window,
// checking after each one what must always hold: one row per cell showing
// its cell, N shown, a valid selection, and result buttons that never
// change the table or a row.
#include "MessageCatcher.h"
#include "WindowProbe.h"

#include <QClipboard>
#include <QGuiApplication>

#include <QScrollBar>

#include <random>

using probe::Press;
using probe::TableNow;

// One long test slot drives the storm and Broken() judges it. An event is drawn at random, sent to
// the form, held in some cases to a rule of its own kind, and then followed by Broken(), which
// looks at the whole window. The cells live in the global core::Table, not in the form, so the
// checks compare that table with what the list shows.
class ClickStormTest : public QObject {
    Q_OBJECT

    TFrmBoolean *form = nullptr;

    QListWidget *List() const { return probe::List(*form); }
    QStringList Rows() const { return probe::Rows(*form); }

    // Returns a description of the first broken invariant, or "".
    QString Broken() const {
        // N is checked before anything else because the row count 1 << n and the expected row
        // texts below are worked out from it.
        const int n = form->NumVars();
        if (n < 1 || n > 8)
            return QString("N is %1").arg(n);
        if (List()->count() != (1 << n))
            return QString("%1 rows for N = %2").arg(List()->count()).arg(n);
        for (int r = 0; r < List()->count(); ++r) {
            if (List()->item(r)->text().toStdString() != core::RowText(r, n))
                return QString("row %1 shows %2").arg(r).arg(List()->item(r)->text());
            const QString said = List()->item(r)->data(Qt::AccessibleTextRole).toString();
            const char *const outputs[] = {"output 0", "output 1", "output don't care"};
            // The clamp to 2 keeps a corrupt cell from indexing past the three names; the range
            // check further down still reports it. What is read out between the row number and the
            // output is not compared.
            if (!said.startsWith(QString("row %1: ").arg(r)) || !said.endsWith(outputs[std::min<int>(core::Table[r], 2)]))
                return QString("row %1 is read out as %2").arg(r).arg(said);
        }
        if (probe::NumVarsShown(*form) != QString::number(n))
            return "the label does not show N";
        // -1 is accepted, as it stands for no selected row.
        const int selected = form->LBoxTable->ItemIndex();
        if (selected < -1 || selected >= List()->count())
            return QString("row %1 selected").arg(selected);
        // This covers the whole array, including the cells past row 2^N - 1 that the list does not
        // show.
        if (!std::all_of(std::begin(core::Table), std::end(core::Table), [](auto c) { return c <= 2; }))
            return "a cell outside 0, 1, 2";
        return "";
    }

    // A point in or around the list's client area: on a row, below the last
    // row, or just outside.
    QPoint RandomPoint(std::mt19937 &random) const {
        const QRect area = List()->viewport()->rect();
        // For a width of 100 this gives x from -10 to 109. The cast comes before the subtraction
        // because random() is unsigned and would wrap instead of going below zero.
        const int x = static_cast<int>(random() % (area.width() + 20)) - 10;
        const int y = static_cast<int>(random() % (area.height() + 20)) - 10;
        return {x, y};
    }

private slots:
    void init() {
        // The table is global and outlives a form, so it is emptied before the new form is made.
        core::ClearTable();
        form = new TFrmBoolean;
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form->Widget()));
    }
    void cleanup() {
        delete form;
        form = nullptr;
    }

    // Text a user might paste: mostly marks and separators, now and then a
    // stray letter, rarely long.
    static QString RandomText(std::mt19937 &random) {
        const char alphabet[] = "01?xX-01 \t\n,;01zA\r";
        // One text in ten has 0 to 599 characters, the others 0 to 19, so an empty paste is among
        // the cases.
        const int length = random() % 10 == 0 ? static_cast<int>(random() % 600) : static_cast<int>(random() % 20);
        QString text;
        // sizeof counts the closing null character too; the - 1 keeps it out of the draw.
        for (int i = 0; i < length; ++i)
            text += alphabet[random() % (sizeof alphabet - 1)];
        if (random() % 3 == 0) {  // a valid column of some size
            text.clear();
            for (int i = 0; i < (2 << (random() % 8)); ++i)
                text += "01?"[random() % 3];
        }
        return text;
    }

    void invariantsHoldAfterEveryEvent() {
        // A fixed seed draws the same numbers in each run, so the event number in a failure
        // message helps to reach the same event again.
        std::mt19937 random(424242);
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        bool reachedOne = false, reachedEight = false;
        int cellChanges = 0;
        // Holds N as it was before the current event. It is refreshed at the end of each pass, and
        // the paste and undo checks compare against it.
        int n = form->NumVars();
        const Qt::Key keys[] = {Qt::Key_0, Qt::Key_1, Qt::Key_Question, Qt::Key_X, Qt::Key_Minus, Qt::Key_Space,
                                Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        probe::MessageCatcher catcher;  // closes the message of a bad paste
        int pastes = 0;
        int undos = 0;  // that changed the table
        for (int event = 0; event < 6000; ++event) {
            const auto tableBefore = TableNow();
            // The ranges below set the mix: of 30 values 12 are clicks, 6 keys, 2 pastes and 2
            // undos. Over 6000 events that is about 2400 clicks, 400 pastes and 400 undos, well
            // above the least counts asked for at the end.
            const unsigned kind = random() % 30;
            QString what;
            if (kind >= 20) {
                // The offscreen platform leaves no window active after a
                // message box, and shortcuts reach only an active one.
                form->Widget()->activateWindow();
                QVERIFY2(QTest::qWaitForWindowActive(form->Widget()),
                         qPrintable(QString("event %1: the window is not active again").arg(event)));
                List()->setFocus();
                if (kind < 26) {
                    const Qt::Key key = keys[random() % std::size(keys)];
                    what = QString("key %1").arg(QKeySequence(key).toString());
                    QTest::keyClick(List(), key);
                } else if (kind < 28) {
                    const QString text = RandomText(random);
                    what = QString("paste of %1 characters").arg(text.size());
                    QGuiApplication::clipboard()->setText(text);
                    // The catcher counts over the whole test, so a refusal shows as a rise across
                    // this one key press.
                    const int errors = catcher.Errors();
                    QTest::keyClick(List(), Qt::Key_V, Qt::ControlModifier);
                    // N is compared as well as the cells, since a table of zeros can change its
                    // size and keep the same cell values.
                    const bool changed = TableNow() != tableBefore || form->NumVars() != n;
                    const bool refused = catcher.Errors() > errors;
                    QVERIFY2(!refused || !changed,
                             qPrintable(QString("event %1: a rejected paste changed the table").arg(event)));
                    pastes += !refused;
                } else {
                    // Undo then redo returns to where it was; a copy changes nothing.
                    what = "undo, redo, copy";
                    // Read before the key is sent, because the undo itself may change whether the
                    // menu entry is enabled.
                    const bool couldUndo = form->MenuUndo->Enabled();
                    QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier);
                    const bool undone = TableNow() != tableBefore || form->NumVars() != n;
                    // The equality works both ways: an enabled undo must change the cells or N,
                    // and a disabled one must change neither. An undo step that recorded no change
                    // would therefore fail here.
                    QVERIFY2(undone == couldUndo,
                             qPrintable(QString("event %1: undo %2").arg(event).arg(couldUndo ? "did nothing" : "with nothing to undo")));
                    undos += undone;
                    // Both redo shortcuts get their turn. Undo and redo stay within one event, so
                    // no undone step is left waiting when the next event starts; with nothing to
                    // undo, the redo must do nothing either.
                    if (random() % 2)
                        QTest::keyClick(List(), Qt::Key_Y, Qt::ControlModifier);
                    else
                        QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                    // The copy comes before the comparison, so that one check covers undo, redo
                    // and copy together.
                    QTest::keyClick(List(), Qt::Key_C, Qt::ControlModifier);
                    QVERIFY2(TableNow() == tableBefore && form->NumVars() == n,
                             qPrintable(QString("event %1: undo then redo moved").arg(event)));
                }
            } else if (kind < 12) {
                const Qt::MouseButton button = buttons[random() % 3];
                const QPoint at = RandomPoint(random);
                what = QString("button %1 at %2,%3").arg(int(button)).arg(at.x()).arg(at.y());
                QTest::mouseClick(List()->viewport(), button, {}, at);
            } else if (kind < 13) {
                what = "scroll";
                QScrollBar *bar = List()->verticalScrollBar();
                // The + 1 makes the last position reachable and keeps the divisor at 1, not 0,
                // when the rows fit and there is nothing to scroll.
                bar->setValue(bar->minimum() + static_cast<int>(random() % (bar->maximum() - bar->minimum() + 1)));
            } else if (kind < 15) {
                what = "up arrow";
                Press(form->Button1);
            } else if (kind < 17) {
                what = "down arrow";
                Press(form->Button2);
            } else if (kind < 19) {
                const bool productOfSums = kind == 18;
                what = productOfSums ? "(a+b)(c+d)" : "ab+cd";
                const auto table = TableNow();
                const QStringList rows = Rows();
                Press(productOfSums ? form->Button3 : form->ButtonGo);
                QVERIFY2(TableNow() == table && Rows() == rows,
                         qPrintable(QString("event %1 (%2) changed the table").arg(event).arg(what)));
            } else {
                // About 200 events land here and a quarter of them clear the table, so some 50
                // clears are spread over the storm and the cells have time to fill up between
                // them.
                const bool invert = random() % 4 != 0;
                what = invert ? "Inv tab" : "Clr tab";
                Press(invert ? form->Button4 : form->Button5);
            }
            n = form->NumVars();
            const QString broken = Broken();
            // The two texts go into one arg() call, which fills both places in a single pass, so a
            // percent sign inside the first is not taken for a place to fill.
            QVERIFY2(broken.isEmpty(), qPrintable(QString("after event %1 (%2): %3").arg(event).arg(what, broken)));
            reachedOne = reachedOne || form->NumVars() == 1;
            reachedEight = reachedEight || form->NumVars() == 8;
            // Counts clicks alone; changes by keys, pastes or buttons do not help to reach the
            // 500.
            cellChanges += kind < 12 && TableNow() != tableBefore;
        }
        // The storm must have gone everywhere, or it proves little.
        QVERIFY(reachedOne && reachedEight);
        QVERIFY2(pastes > 50 && catcher.Errors() > 50,
                 qPrintable(QString("%1 pastes taken, %2 refused").arg(pastes).arg(catcher.Errors())));
        QVERIFY2(cellChanges > 500, qPrintable(QString("only %1 clicks changed a cell").arg(cellChanges)));
        QVERIFY2(undos > 100, qPrintable(QString("only %1 undos changed the table").arg(undos)));
    }
};

QTEST_MAIN(ClickStormTest)
#include "ClickStormTest.moc"
