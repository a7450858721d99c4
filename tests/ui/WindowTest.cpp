// Drives the main window through its real widgets with real mouse and key
// events, on Qt's offscreen platform.
#include "WindowProbe.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

#include <memory>

using probe::Cells;
using probe::Press;
using probe::TableNow;

// Each test gets its own window: init() clears the shared core::Table and builds the form, and
// cleanup() destroys it again. The tests then send mouse and key events to the Qt widgets behind
// the form's controls and compare three things that have to agree, namely the row texts in the
// list, the cells of core::Table and the text of the result box. Cells are written as strings from
// row 0 on, where a is the highest bit of the row number, so "01010111" sets rows 1, 3, 5, 6 and
// 7, which is c + ab.
class WindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrmBoolean> form;

    // These shorthands dereference form, so they work only between init() and cleanup().
    QListWidget *List() const { return probe::List(*form); }
    QWidget *Viewport() const { return List()->viewport(); }
    QString Memo() const { return probe::Memo(*form); }
    QString NumVarsShown() const { return probe::NumVarsShown(*form); }
    QStringList Rows() const { return probe::Rows(*form); }

    // Scrolling comes first because visualItemRect() is in viewport coordinates: for a row out of
    // view, such as row 200 of 256, the click would otherwise land outside the viewport. A missing
    // row makes QVERIFY record the failure and leave this helper only; the calling test runs on.
    void ClickRow(int row, Qt::MouseButton button = Qt::LeftButton) {
        QListWidgetItem *item = List()->item(row);
        QVERIFY(item);
        List()->scrollToItem(item);
        QTest::mouseClick(Viewport(), button, {}, List()->visualItemRect(item).center());
    }

    // Sets the first cells by clicking their rows, "01?1..." from row 0.
    void ClickCells(const char *cells) {
        // Works from cells that are 0, since clicks change a cell relative to what it holds. A
        // '0', or any other character, leaves its row alone.
        for (int row = 0; cells[row]; ++row) {
            if (cells[row] == '1')
                ClickRow(row);
            else if (cells[row] == '?') {
                // Two right clicks take a cell from 0 to 1 and then to ?.
                ClickRow(row, Qt::RightButton);
                ClickRow(row, Qt::RightButton);
            }
        }
    }

    // A point inside the list that names no row. With eight rows of 16 pixels the last one ends
    // near y 127, so the point is near y 167, still within a viewport that holds 16 rows. A table
    // of 16 rows or more would leave no such gap.
    QPoint BelowLastRow() const {
        const QRect last = List()->visualItemRect(List()->item(List()->count() - 1));
        return {last.center().x(), last.bottom() + 40};
    }

private slots:
    // Qt Test runs this before every test function and again for every data row, so a row of
    // clickCycles never sees the clicks of the one before. The table is a global that outlives the
    // window, which is why a new form alone would not be enough.
    void init() {
        core::ClearTable();  // as at program start
        form = std::make_unique<TFrmBoolean>();
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form->Widget()));
    }
    // Runs after a failed test as well, so the old window is gone before init() makes the next.
    void cleanup() { form.reset(); }

    void startsWithThreeVariablesAndAClearTable() {
        QCOMPARE(form->Widget()->windowTitle(), QString::fromUtf8("Simplificación de funciones booleanas"));
        QCOMPARE(Rows(), QStringList({"000 0", "001 0", "010 0", "011 0", "100 0", "101 0", "110 0", "111 0"}));
        QCOMPARE(NumVarsShown(), "3");
        QCOMPARE(form->NumVars(), 3);
        QCOMPARE(Memo(), "");
        QCOMPARE(form->LBoxTable->ItemIndex(), -1);
        QVERIFY(std::all_of(std::begin(core::Table), std::end(core::Table), [](auto c) { return c == 0; }));
        // The two size checks belong together: rows are 16 pixels high and 16 whole rows fit, so a
        // table of four variables shows without scrolling. The division drops the remainder, so
        // viewport heights from 256 to 271 pass.
        QCOMPARE(List()->visualItemRect(List()->item(0)).height(), 16);
        QCOMPARE(Viewport()->height() / 16, 16);
    }

    // The shown column needs one entry, split at the commas, for each letter in buttons. In "RRL"
    // the cell goes 0, 1, ? and the left click then gives 0, not 1.
    void clickCycles_data() {
        QTest::addColumn<QString>("buttons");  // L, R or M, one click each on row 5
        QTest::addColumn<QString>("shown");    // row 5's text after each click
        QTest::newRow("left toggles") << "LLL" << "101 1,101 0,101 1";
        QTest::newRow("right steps 0 1 ? 0") << "RRR" << "101 1,101 ?,101 0";
        QTest::newRow("left on ? gives 0") << "RRL" << "101 1,101 ?,101 0";
        QTest::newRow("middle acts as left") << "MMR" << "101 1,101 0,101 1";
    }
    void clickCycles() {
        QFETCH(QString, buttons);
        QFETCH(QString, shown);
        const QStringList expected = shown.split(',');
        for (int i = 0; i < buttons.size(); ++i) {
            const QChar b = buttons[i];
            ClickRow(5, b == 'L' ? Qt::LeftButton : b == 'R' ? Qt::RightButton : Qt::MiddleButton);
            QCOMPARE(List()->item(5)->text(), expected[i]);
            QCOMPARE(form->LBoxTable->ItemIndex(), 5);
            QCOMPARE(List()->count(), 8);
        }
        // Row 5 is the one cell allowed to differ. With it zeroed in the copy, the whole table
        // must be 0, including the cells past the eight rows on show.
        Cells others = TableNow();
        others[5] = 0;
        QVERIFY(std::all_of(others.begin(), others.end(), [](auto c) { return c == 0; }));
    }

    // Makes 2 x 2 x 3 = 12 cases: where the button is released, whether a row was selected before,
    // and which button it is. The selected cases matter because a handler that looked only at the
    // selection would change row 2.
    void releaseOffTheRowsChangesNothing_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("rowSelectedBefore");
        QTest::addColumn<bool>("outsideTheList");  // else below the last row
        const std::pair<Qt::MouseButton, const char *> buttons[] = {
            {Qt::LeftButton, "left"}, {Qt::RightButton, "right"}, {Qt::MiddleButton, "middle"}};
        for (bool outside : {false, true}) {
            for (bool selected : {false, true}) {
                for (const auto &[button, name] : buttons) {
                    QTest::addRow("%s %s %s", name, outside ? "left of the list" : "below the last row",
                                  selected ? "after selecting row 2" : "with nothing selected")
                        << int(button) << selected << outside;
                }
            }
        }
    }
    void releaseOffTheRowsChangesNothing() {
        QFETCH(int, button);
        QFETCH(bool, rowSelectedBefore);
        QFETCH(bool, outsideTheList);
        if (rowSelectedBefore)
            ClickRow(2);
        // Taken after the click on row 2, which itself sets that cell to 1, so only the release
        // off the rows is measured.
        const Cells table = TableNow();
        const QStringList rows = Rows();
        // Left of the client area the point names no row at all.
        const QPoint at = outsideTheList ? QPoint(-5, 20) : BelowLastRow();
        // For the point outside the list, y 20 is level with row 1, so only the negative x keeps
        // it off a row.
        QTest::mouseClick(Viewport(), Qt::MouseButton(button), {}, at);
        QCOMPARE(Rows(), rows);
        QVERIFY(TableNow() == table);
    }

    // A cell keeps its number when the variable count changes; only the width of the input column
    // and the number of rows shown differ. Cell 6 is "110" with three variables and "0110" with
    // four.
    void arrowsChangeTheVariablesAndKeepEveryCell() {
        ClickCells("01010111");
        Press(form->Button1);
        QCOMPARE(Rows().mid(0, 8), QStringList({"0000 0", "0001 1", "0010 0", "0011 1", "0100 0", "0101 1",
                                                "0110 1", "0111 1"}));
        QCOMPARE(Rows().mid(8), QStringList({"1000 0", "1001 0", "1010 0", "1011 0", "1100 0", "1101 0",
                                             "1110 0", "1111 0"}));
        // Six presses from 4 would give 10, so this also checks that the count stops at 8. Cell
        // 12, set while four variables were shown, must still be set under its longer name
        // 00001100.
        ClickRow(12);
        for (int press = 0; press < 6; ++press)
            Press(form->Button1);
        QCOMPARE(form->NumVars(), 8);
        QCOMPARE(NumVarsShown(), "8");
        QCOMPARE(List()->count(), 256);
        QCOMPARE(List()->item(255)->text(), "11111111 0");
        QCOMPARE(List()->item(12)->text(), "00001100 1");
        ClickRow(200);  // far below the first screen: the list scrolls
        QCOMPARE(List()->item(200)->text(), "11001000 1");
        QCOMPARE(core::Table[200], core::cvTrue);

        // Nine presses from 8 run past the lower limit, and the count stays at 1 with two rows.
        // Going back up to 3 shows that cells 2 to 7 were only hidden meanwhile, not cleared.
        for (int press = 0; press < 9; ++press)
            Press(form->Button2);
        QCOMPARE(form->NumVars(), 1);
        QCOMPARE(Rows(), QStringList({"0 0", "1 1"}));
        Press(form->Button1);
        Press(form->Button1);
        QCOMPARE(Rows(), QStringList({"000 0", "001 1", "010 0", "011 1", "100 0", "101 1", "110 1", "111 1"}));
    }

    // Inverting swaps 0 and 1 and leaves ? as it is. It covers the whole table, so rows 8 to 15,
    // not on show when Button4 was pressed, come up as 1 once a fourth variable is added.
    void invertReachesTheHiddenCellsAndClearEmptiesAll() {
        ClickRow(1, Qt::RightButton);
        ClickRow(1, Qt::RightButton);  // row 1 is a don't-care
        Press(form->Button4);
        QCOMPARE(Rows(), QStringList({"000 1", "001 ?", "010 1", "011 1", "100 1", "101 1", "110 1", "111 1"}));
        Press(form->Button1);
        QCOMPARE(Rows().mid(8), QStringList({"1000 1", "1001 1", "1010 1", "1011 1", "1100 1", "1101 1",
                                             "1110 1", "1111 1"}));
        QCOMPARE(core::Table[255], core::cvTrue);
        Press(form->Button5);
        QVERIFY(std::all_of(std::begin(core::Table), std::end(core::Table), [](auto c) { return c == 0; }));
        // The inputs hold no space, so " 0" can match only the output column; 16 hits mean that
        // every row reads 0.
        QCOMPARE(Rows().filter(" 0").size(), 16);
    }

    void resultButtonsShowTheExpressionAndLeaveTheTable() {
        ClickCells("01010111");
        const Cells table = TableNow();
        const QStringList rows = Rows();
        Press(form->ButtonGo);
        // Rows 1, 3, 5 and 7 are those with c set, and ab adds row 6.
        QCOMPARE(Memo(), "c + ab");
        Press(form->Button3);
        // The zeros are rows 0, 2 and 4: a+c is 0 on rows 0 and 2, b+c on rows 0 and 4.
        QCOMPARE(Memo(), "(a+c) (b+c)");
        QCOMPARE(Rows(), rows);
        QVERIFY(TableNow() == table);
    }

    // Edits, count changes, inverting and clearing all leave the old expression standing. Button1
    // and Button2 cancel out, so the last ButtonGo simplifies a cleared table of three variables,
    // which gives "0".
    void resultIsKeptUntilTheNextResultButton() {
        ClickCells("00010111");
        Press(form->ButtonGo);
        QCOMPARE(Memo(), "ab + ac + bc");
        ClickRow(0);
        Press(form->Button1);
        Press(form->Button4);
        Press(form->Button5);
        Press(form->Button2);
        QCOMPARE(Memo(), "ab + ac + bc");
        Press(form->ButtonGo);
        QCOMPARE(Memo(), "0");
    }

    void keyboardSelectionChangesNoCell() {
        ClickRow(0);
        const Cells table = TableNow();
        const QStringList rows = Rows();
        // From row 0 the three steps reach row 3. All eight rows fit on one page, so the keys
        // after that go to 7, 0, 0, 7 and 6, and row 6 is the one expected below.
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(List(), Qt::Key_Down);
        for (Qt::Key key : {Qt::Key_End, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_Up})
            QTest::keyClick(List(), key);
        QCOMPARE(form->LBoxTable->ItemIndex(), 6);
        QCOMPARE(Rows(), rows);
        QVERIFY(TableNow() == table);
    }

    void arrowsShowWhatTheyDo() {
        struct Arrow {
            forms::TButton *button;
            const char *name;
            bool pointsUp;
        };
        for (const Arrow &arrow : {Arrow{form->Button1, "More variables", true},
                                   Arrow{form->Button2, "Fewer variables", false}}) {
            QWidget *button = arrow.button->Widget();
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
            QCOMPARE(accessible->text(QAccessible::Name), arrow.name);
            // A triangle in the text colour: wider at its base than at its tip.
            const QImage image = button->grab().toImage();
            const QColor ink = button->palette().color(QPalette::ButtonText);
            // Counts the pixels in a band of lines whose lightness is within 40 of the button's
            // text colour. Hue plays no part.
            auto inkIn = [&](int top, int bottom) {
                int count = 0;
                for (int y = top; y < bottom; ++y)
                    for (int x = 0; x < image.width(); ++x)
                        count += qAbs(image.pixelColor(x, y).lightness() - ink.lightness()) < 40;
                return count;
            };
            // A triangle pointing up has its base, and so most of its ink, in the lower half. The
            // minimum of ten pixels keeps a button with no glyph from being judged on stray dots.
            const int middle = image.height() / 2, upper = inkIn(0, middle), lower = inkIn(middle, image.height());
            QVERIFY2(upper + lower > 10, arrow.name);
            QVERIFY2(arrow.pointsUp ? lower > upper : upper > lower, arrow.name);
            // Hovering shows the hint.
            QHelpEvent hover(QEvent::ToolTip, QPoint(10, 10), button->mapToGlobal(QPoint(10, 10)));
            // Sending the event directly shows the hint without waiting for the hover delay.
            QCoreApplication::sendEvent(button, &hover);
            QVERIFY(QToolTip::isVisible());
            // Comparing with this button's own hint keeps one left over from the first arrow from
            // passing for the second. Two empty texts would be equal too, hence the check that
            // follows.
            QCOMPARE(QToolTip::text(), button->toolTip());
            QVERIFY(!QToolTip::text().isEmpty());
            QToolTip::hideText();
        }
    }

    void resultBoxCanBeSelectedButNotEdited() {
        ClickCells("01010111");
        Press(form->ButtonGo);
        auto *memo = static_cast<QPlainTextEdit *>(form->MemoResult->Widget());
        form->Widget()->activateWindow();
        // A widget takes the keyboard focus only while its window is active, so setFocus() has to
        // come after this wait.
        QVERIFY(QTest::qWaitForWindowActive(form->Widget()));
        memo->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(memo, "xy");
        QTest::keyClick(memo, Qt::Key_Backspace);
        QTest::keyClick(memo, Qt::Key_Delete);
        QCOMPARE(Memo(), "c + ab");
        // Ctrl+Home goes to the start and Shift+End selects to the end of the line, which is the
        // whole result as it fits on one line.
        QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(memo->textCursor().selectedText(), "c + ab");
        // The scroll bar stays, so a long result does not reflow the box.
        QVERIFY(memo->verticalScrollBar()->isVisible());
    }

    void everyControlHasAnAccessibleName() {
        const forms::TControl *controls[] = {form->Button1, form->LblNumVars, form->Label1, form->Button2,
                                             form->LBoxTable, form->ButtonGo, form->Button3, form->Button4,
                                             form->Button5, form->MemoResult};
        for (const forms::TControl *control : controls) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control->Widget());
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), control->Name().c_str());
        }
        // The casts give the list box and the memo one common pointer type, which the braced list
        // needs for its element type to be deduced.
        for (const forms::TControl *described : {static_cast<forms::TControl *>(form->LBoxTable),
                                                 static_cast<forms::TControl *>(form->MemoResult)}) {
            QVERIFY(!QAccessible::queryAccessibleInterface(described->Widget())
                         ->text(QAccessible::Description)
                         .isEmpty());
        }
    }

    void resultCanBeCopiedWithTheKeyboard() {
        ClickCells("01010111");
        Press(form->ButtonGo);
        QWidget *memo = form->MemoResult->Widget();
        form->Widget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form->Widget()));
        memo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), "c + ab");
    }

    // The order is that of the SetTabOrder() numbers 0 to 7 in the form's constructor, and after
    // the memo it wraps round to Button1. The list box and the memo must let Tab through rather
    // than use it themselves.
    void tabVisitsTheControlsInOrder() {
        QWidget *window = form->Widget();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        form->Button1->Widget()->setFocus(Qt::TabFocusReason);
        const forms::TControl *order[] = {form->Button2, form->LBoxTable, form->ButtonGo, form->Button3,
                                          form->Button4, form->Button5, form->MemoResult, form->Button1};
        for (const forms::TControl *next : order) {
            // The key goes to whichever widget has the focus now, so each step starts from where
            // the last one ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next->Widget());
        }
    }
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
