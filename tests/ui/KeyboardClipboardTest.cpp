// The table from the keyboard and the clipboard, undo and redo, and the
// form's menu, driven with real key and mouse events on the offscreen
// platform.
#include "HelpWindow.h"
#include "MessageCatcher.h"
#include "ReadError.h"
#include "ReadMessage.h"
#include "WindowProbe.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QPushButton>
#include <QTextBrowser>
#include <QWindow>

#include <memory>
#include <random>

using probe::Cells;
using probe::Press;
using probe::TableNow;

namespace {

// One of the list's marks for each cell: "01?1".
QString Marks(const Cells &cells, int n) {
    // Reads the first 2^n cells. A cell that is neither 0 nor 1 becomes '?', so with n = 2 the
    // cells 0, 1, 2, 1 give "01?1".
    QString marks;
    for (int row = 0; row < (1 << n); ++row)
        marks += cells[row] == 0 ? '0' : cells[row] == 1 ? '1' : '?';
    return marks;
}

// The rows the list must show for N and these marks.
QStringList RowsFor(const QString &marks) {
    // N is not passed in but derived as the smallest n whose 2^n reaches the number of marks: four
    // marks give 2, 256 give 8.
    int n = 0;
    while ((1 << n) < marks.size())
        ++n;
    QStringList rows;
    // The row number is written in base 2 and padded with zeros to n digits, so row 1 of "01?1"
    // becomes "01 1". The variable a is therefore the leftmost digit.
    for (int row = 0; row < marks.size(); ++row)
        rows << QString("%1 %2").arg(row, n, 2, QChar('0')).arg(marks[row]);
    return rows;
}

}  // namespace

// Each test runs against its own form, built by init and destroyed by cleanup, while the cells
// live in the global core::Table, which outlasts the form. The helpers send the events or set a
// starting state; the tests then compare three views of the same state: core::Table, the list's
// rows and the number of variables shown.
class KeyboardClipboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrmBoolean> form;

    // Looked up from the form on each call, because init replaces the form for each test and a
    // stored pointer would outlive its list.
    QListWidget *List() const { return probe::List(*form); }
    QStringList Rows() const { return probe::Rows(*form); }
    QString Clipboard() const { return QGuiApplication::clipboard()->text(); }

    void FocusList() {
        // The window has to be active before the list can really hold the keyboard focus, hence
        // the wait between the two calls.
        form->Widget()->activateWindow();
        // A failed QVERIFY or QCOMPARE in a helper returns from the helper alone. The failure is
        // recorded, but the calling test carries on with its next line.
        QVERIFY(QTest::qWaitForWindowActive(form->Widget()));
        List()->setFocus(Qt::TabFocusReason);
    }

    void ClickRow(int row, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {}) {
        QListWidgetItem *item = List()->item(row);
        QVERIFY(item);
        // visualItemRect gives viewport coordinates, and for a row scrolled out of sight they lie
        // outside the viewport. Scrolling first makes the click land on the row; at 8 variables
        // the list has 256 of them.
        List()->scrollToItem(item);
        QTest::mouseClick(List()->viewport(), button, keys, List()->visualItemRect(item).center());
    }

    // Fills the first cells from marks and shows them, outside the history.
    void Load(const QString &marks, int n) {
        // Writes straight to core::Table, so no undo step arises from the cells. Marks other than
        // '0' and '1' are stored as 2, the don't-care, and cells from marks.size() on keep what
        // they held. SetNumVars comes last so that the list is drawn from the new cells.
        for (int row = 0; row < marks.size(); ++row)
            core::Table[row] = marks[row] == '0' ? 0 : marks[row] == '1' ? 1 : 2;
        form->SetNumVars(n);
    }

    // The row selection the arrows leave: none, with row current.
    void UnselectLeavingCurrent(int row) {
        // Home gives a known start at row 0, and each Down moves one row, so row 4 takes four
        // presses.
        QTest::keyClick(List(), Qt::Key_Home);
        for (int step = 0; step < row; ++step)
            QTest::keyClick(List(), Qt::Key_Down);
        const QRect last = List()->visualItemRect(List()->item(List()->count() - 1));
        // The click lands 20 pixels below the last row, in the empty part of the viewport. That
        // drops the selection but leaves the current row. It needs a table short enough to leave
        // such room, which the two comparisons below confirm.
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 20));
        QCOMPARE(form->LBoxTable->ItemIndex(), -1);
        QCOMPARE(List()->currentRow(), row);
    }

    // Through the window, as the desktop delivers them: only these make a
    // double click of press, release, double click, release, and a right
    // click that asks for a context menu.
    void WindowClick(QWidget *widget, Qt::MouseButton button, QPoint at, bool doubleClick = false) {
        QWindow *window = form->Widget()->windowHandle();
        // Events sent to the QWindow are placed in the window's coordinates, so the point is first
        // mapped from the widget, here often the list's viewport, to the form.
        const QPoint inWindow = widget->mapTo(form->Widget(), at);
        if (doubleClick)
            QTest::mouseDClick(window, button, {}, inWindow);
        else
            QTest::mouseClick(window, button, {}, inWindow);
    }

    void Paste(const QString &text) {
        // The clipboard must be filled before the key press, as the paste reads it while the key
        // is handled.
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(List(), Qt::Key_V, Qt::ControlModifier);
    }

    void ShowsTableConsistently() {
        // Compares the list and the number shown with the model rather than with fixed texts, so
        // it can follow an edit, an undo or a redo of whatever size.
        const int n = form->NumVars();
        QCOMPARE(Rows(), RowsFor(Marks(TableNow(), n)));
        QCOMPARE(probe::NumVarsShown(*form), QString::number(n));
    }

private slots:
    void init() {
        // The table is global, so cells left by the preceding test are wiped before a form shows
        // them. The window must then be exposed before FocusList can make it active.
        core::ClearTable();
        form = std::make_unique<TFrmBoolean>();
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form->Widget()));
        FocusList();
    }
    // Destroying the form here means that init never builds a new one while the old one still
    // exists; assigning the result of make_unique would otherwise construct the second before
    // deleting the first.
    void cleanup() { form.reset(); }

    void typingAFunctionFromHome() {
        QTest::keyClick(List(), Qt::Key_Home);
        // Each digit sets the selected row and moves the selection one down, so eight keys fill
        // rows 0 to 7 in order. Rows 1, 3, 5 and 7 are the ones with c = 1, and rows 6 and 7 those
        // with ab = 1, which gives "c + ab".
        QTest::keyClicks(List(), "01010111");
        QCOMPARE(Rows(), QStringList({"000 0", "001 1", "010 0", "011 1", "100 0", "101 1", "110 1", "111 1"}));
        QCOMPARE(form->LBoxTable->ItemIndex(), 7);  // stays on the last row
        Press(form->ButtonGo);
        QCOMPARE(probe::Memo(*form), "c + ab");
    }

    void keyOnCell_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("where");  // "row 5", "last row" or "no selection, row 4 current"
        QTest::addColumn<int>("edited");
        QTest::addColumn<int>("selectedAfter");
        // after is indexed by the cell's value before the key. For the space bar, {1, 2, 0} means
        // 0 becomes 1, 1 becomes don't-care and don't-care becomes 0; the other keys set one value
        // whatever was there.
        struct Key { const char *key; int after[3]; bool movesOn; };
        const Key keys[] = {
            {"0", {0, 0, 0}, true}, {"1", {1, 1, 1}, true}, {"?", {2, 2, 2}, true}, {"x", {2, 2, 2}, true},
            {"X", {2, 2, 2}, true}, {"-", {2, 2, 2}, true}, {" ", {1, 2, 0}, false},
        };
        struct Where { const char *name; int row; };
        const Where places[] = {{"row 5", 5}, {"last row", 7}, {"no selection, row 4 current", 4}};
        for (const Where &place : places) {
            for (const Key &key : keys) {
                for (int before = 0; before < 3; ++before) {
                    // Keys that set a value move the selection down, but not past the last row:
                    // from row 5 to 6, from row 7 to min(8, 7) = 7. The space bar stays, so that
                    // pressing it again steps the same cell.
                    const int next = key.movesOn ? std::min(place.row + 1, 7) : place.row;
                    QTest::addRow("'%s' on %c, %s", key.key, "01?"[before], place.name)
                        << QString(key.key) << before << key.after[before] << QString(place.name) << place.row << next;
                }
            }
        }
    }
    void keyOnCell() {
        QFETCH(QString, key);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, where);
        QFETCH(int, edited);
        QFETCH(int, selectedAfter);
        Load("01?10?1?", 3);
        // The cell under test is overwritten after Load, and the second SetNumVars brings the list
        // up to date with it.
        core::Table[edited] = static_cast<std::uint8_t>(before);
        form->SetNumVars(3);
        if (where.startsWith("no selection"))
            UnselectLeavingCurrent(edited);
        else
            form->LBoxTable->SetItemIndex(edited);
        // Taken after the setup and changed in one cell, so the comparison of whole tables also
        // catches a key that writes to a neighbouring row or above the rows shown.
        Cells expected = TableNow();
        expected[edited] = static_cast<std::uint8_t>(after);
        QTest::keyClicks(List(), key);
        QVERIFY(TableNow() == expected);
        ShowsTableConsistently();
        QCOMPARE(form->LBoxTable->ItemIndex(), selectedAfter);
    }

    void keyWithNoRowEverChosenActsOnTheFirst() {
        // No row has been clicked or selected since init. The key must fall back to row 0, and the
        // selection then moves on to row 1 as after an ordinary key.
        QTest::keyClick(List(), Qt::Key_1);
        QCOMPARE(core::Table[0], core::cvTrue);
        QCOMPARE(form->LBoxTable->ItemIndex(), 1);
    }

    void movingKeysChangeNoCellAndAreNoStep() {
        Load("01?10?1?", 3);
        // Five presses take N from 3 to 8, and each is a step in the history. The last one is what
        // Ctrl+Z must find below.
        for (int press = 0; press < 5; ++press)
            Press(form->Button1);  // 8 variables: the keys have room to move
        const Cells table = TableNow();
        const QStringList rows = Rows();
        const bool couldUndo = form->MenuUndo->Enabled();
        // A and Z are among the keys because a list can search its items by typed letters; here
        // they must not edit a cell either.
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Up, Qt::Key_PageUp,
                            Qt::Key_Home, Qt::Key_Right, Qt::Key_Left, Qt::Key_A, Qt::Key_Z})
            QTest::keyClick(List(), key);
        QVERIFY(TableNow() == table);
        QCOMPARE(Rows(), rows);
        QCOMPARE(form->MenuUndo->Enabled(), couldUndo);
        QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier);  // undoes the last arrow press, not a key
        // Had one of the keys been recorded as a step, this undo would have used it up and N would
        // still be 8.
        QCOMPARE(form->NumVars(), 7);
        QVERIFY(TableNow() == table);
    }

    void modifiedAndDoubleClicksActAsPlainClicks_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("keys");
        QTest::addColumn<bool>("doubleClick");
        // One entry per pass of the test's loop, separated by commas. The row starts at 0: a left
        // click takes it to 1 and back to 0, a right click to 1 and then to don't-care. A double
        // click counts as two, so its single entry is already the second value.
        QTest::addColumn<QString>("shown");  // row 3 after a first click, then the second one
        QTest::newRow("ctrl left") << int(Qt::LeftButton) << int(Qt::ControlModifier) << false << "011 1,011 0";
        QTest::newRow("shift left") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << false << "011 1,011 0";
        QTest::newRow("ctrl right") << int(Qt::RightButton) << int(Qt::ControlModifier) << false << "011 1,011 ?";
        QTest::newRow("ctrl middle") << int(Qt::MiddleButton) << int(Qt::ControlModifier) << false << "011 1,011 0";
        QTest::newRow("double left: two clicks") << int(Qt::LeftButton) << 0 << true << "011 0";
        QTest::newRow("double right: two clicks") << int(Qt::RightButton) << 0 << true << "011 ?";
    }
    void modifiedAndDoubleClicksActAsPlainClicks() {
        QFETCH(int, button);
        QFETCH(int, keys);
        QFETCH(bool, doubleClick);
        QFETCH(QString, shown);
        const QStringList expected = shown.split(',');
        const QRect rect = List()->visualItemRect(List()->item(3));
        for (const QString &row : expected) {
            if (doubleClick)
                WindowClick(List()->viewport(), Qt::MouseButton(button), rect.center(), true);
            else
                ClickRow(3, Qt::MouseButton(button), Qt::KeyboardModifiers(keys));
            QCOMPARE(List()->item(3)->text(), row);
            QCOMPARE(form->LBoxTable->ItemIndex(), 3);
        }
    }

    void pasteAccepted_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("marks");
        // The expected text is only a part of the box's message; an empty one means that no box
        // may appear.
        QTest::addColumn<QString>("message");  // an information box after the paste, or none
        QTest::newRow("run") << "01?1" << "01?1" << "";
        // The four spellings of a don't-care, x, -, X and ?, all read as the same mark.
        QTest::newRow("don't-care marks") << "x-X?0101" << "????0101" << "";
        QTest::newRow("lines") << "0\n1\n1\n0\n" << "0110" << "";
        QTest::newRow("tabs") << "1\t0\t1\t1" << "1011" << "";
        QTest::newRow("commas") << "1,1,0,0,0,0,1,1" << "11000011" << "";
        QTest::newRow("spaces") << "0 1" << "01" << "";
        QTest::newRow("list rows") << "00 1\n01 0\n10 ?\n11 1" << "10?1" << "";
        QTest::newRow("table without header") << "0\t0\t1\n0\t1\t1\n1\t0\t0\n1\t1\t?" << "110?" << "";
        QTest::newRow("table with header") << "a\tb\tout\r\n0\t0\t0\r\n0\t1\t1\r\n1\t0\t1\r\n1\t1\t0\r\n" << "0110" << "";
        QTest::newRow("256 values") << QString(128, '1') + QString(128, '?') << QString(128, '1') + QString(128, '?') << "";
        // The largest row named is 15, so the table gets 16 rows and N = 4. The space in the
        // expected marks only helps reading; the test removes it.
        QTest::newRow("minterms with don't-cares") << "m(1,3,7,11,15) + d(0,2,5)" << "?1?10?01 00010001" << "";
        QTest::newRow("sigma") << QString::fromUtf8("Σm(1,3,5,6) + d(7)") << "0101011?" << "";
        // Maxterms name the rows that are 0: rows 0, 2 and 4 are 0 and the other five are 1.
        QTest::newRow("maxterms") << QString::fromUtf8("ΠM(0,2,4)") << "01010111" << "";
        QTest::newRow("header and list") << QString::fromUtf8("F(A,B,C,D) = Σm(0,2,5,7,8,10,13,15) + d(1)")
                                         << "1?10010110100101" << "";
        QTest::newRow("plain") << "c + ab" << "01010111" << "";
        QTest::newRow("primes") << "a'b + ab'" << "0110" << "";
        QTest::newRow("unicode") << QString::fromUtf8("c ∨ a∧¬b") << "01011101" << "";
        QTest::newRow("latex") << "\\overline{a}\\,\\overline{b} + c" << "11010101" << "";
        QTest::newRow("c") << "c | (a & ~b)" << "01011101" << "";
        QTest::newRow("python") << "c or a and not b" << "01011101" << "";
        QTest::newRow("xor") << "a xor b" << "0110" << "";
        // Names other than a, b, c are assigned to them in order and the user is told so. With x
        // as a, y as b and z as c, x'y sets rows 2 and 3 and z sets the odd rows: "01110101".
        QTest::newRow("header") << "f(x,y,z) = x'y + z" << "01110101" << "x is a, y is b, z is c";
        QTest::newRow("other names") << "p q + r" << "01010111" << "p is a, q is b, r is c";
    }
    void pasteAccepted() {
        QFETCH(QString, text);
        QFETCH(QString, marks);
        QFETCH(QString, message);
        marks.remove(' ');
        // Cell 255 and the eight ones of Load serve as markers. A paste of two values, for
        // instance, may change cells 0 and 1 only, so cell 7 must stay true and cell 255
        // don't-care.
        core::Table[255] = core::cvDontCare;  // above every pasted table but the largest: kept
        Load("11111111", 3);
        // Must exist before the paste, so that a message box raised by it is caught.
        probe::MessageCatcher catcher;
        Paste(text);
        QCOMPARE(Rows(), RowsFor(marks));
        // The sizes here are powers of two, so the logarithm is a whole number: 16 marks give 4.
        QCOMPARE(form->NumVars(), int(std::log2(marks.size())));
        QCOMPARE(probe::NumVarsShown(*form), QString::number(form->NumVars()));
        if (marks.size() < 8)
            QCOMPARE(core::Table[7], core::cvTrue);
        if (marks.size() < 256)
            QCOMPARE(core::Table[255], core::cvDontCare);
        if (message.isEmpty()) {
            QCOMPARE(catcher.texts.size(), 0);
        } else {
            QCOMPARE(catcher.texts.size(), 1);
            QVERIFY2(catcher.texts[0].contains(message), qPrintable(catcher.texts[0]));
            QCOMPARE(catcher.icons[0], QMessageBox::Information);
        }
        FocusList();  // the offscreen platform leaves no window active after a box
        QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier);  // one step undoes the paste
        QCOMPARE(Rows(), RowsFor("11111111"));
    }

    void pasteRejected_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        // The column counts from 1 and points just past the end when values are lacking: seven
        // values are reported at column 8.
        QTest::newRow("seven values") << "0101011"
                                      << "column 8: a table has 2, 4, 8, 16, 32, 64, 128 or 256 values, not 7 in \"0101011\"";
        QTest::newRow("bad mark") << "0\n1\nz\n1"
                                  << "line 3, column 1: 'z' is not 0, 1 or a don't-care (?, x, X, -) in \"0\\n1\\nz\\n1\"";
        QTest::newRow("empty") << "" << "column 1: there is nothing to read";
        QTest::newRow("prose") << "Hello, world" << "column 6: ',' has no meaning in an expression";
        // The report names the first value too many, column 257, although the text has 1048576 of
        // them.
        QTest::newRow("a megabyte") << QString(1 << 20, '1')
                                    << "column 257: more than 256 values: a table has 2, 4, 8, 16, 32, 64, 128 or 256";
        QTest::newRow("rows missing") << "00 1\n01 0\n10 1" << "a table of N = 2 has 4 rows, not 3";
        QTest::newRow("bracket") << "a'b + (ab'))" << "column 12: ')' without '(' in \"a'b + (ab'))\"";
        QTest::newRow("list") << "m(1,,2)" << "column 5: expected a row number, found ','";
        // One hundred levels are allowed, so the fault is at the 101st bracket of the 10000.
        QTest::newRow("nesting") << QString(10000, '(') << "column 101: brackets nested more than 100 deep";
        QTest::newRow("byte") << QString::fromUtf8("a + \u00e9") << "column 5: '\u00e9' has no meaning in an expression";
    }
    void pasteRejected() {
        QFETCH(QString, text);
        QFETCH(QString, error);
        Load("01?10?1?", 3);
        // Puts one known step in the history by changing cell 2, which Load set to don't-care. The
        // undo at the end gives don't-care back only if the rejected paste added no step of its
        // own.
        ClickRow(2);
        const Cells table = TableNow();
        const QStringList rows = Rows();
        const bool couldRedo = form->MenuRedo->Enabled();
        probe::MessageCatcher catcher;
        Paste(text);
        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY2(catcher.texts[0].startsWith("Nothing was pasted.\n\n"), qPrintable(catcher.texts[0]));
        QVERIFY2(catcher.texts[0].contains(error), qPrintable(catcher.texts[0]));
        QCOMPARE(catcher.titles[0], "Paste");
        QCOMPARE(catcher.icons[0], QMessageBox::Critical);
        QVERIFY(TableNow() == table);
        QCOMPARE(Rows(), rows);
        QCOMPARE(form->NumVars(), 3);
        QCOMPARE(form->MenuRedo->Enabled(), couldRedo);
        FocusList();  // the offscreen platform leaves no window active after the box
        QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier);  // undoes the click, not the paste
        QCOMPARE(core::Table[2], core::cvDontCare);
    }

    // The window's texts of the reader's faults are the core's English ones,
    // so that every one is in the translation files and none says another thing.
    void everyReadFaultHasItsWindowText() {
        // Walks the enumeration by number, so it relies on rfNotAMark and rfVarsRange being its
        // first and last faults and on there being no gaps between them. A fault added after
        // rfVarsRange would go unchecked unless the bound moves too.
        for (int f = static_cast<int>(core::TReadFault::rfNotAMark); f <= static_cast<int>(core::TReadFault::rfVarsRange); ++f) {
            const auto fault = static_cast<core::TReadFault>(f);
            QCOMPARE(QString::fromStdString(FaultMessageTemplate(fault)), QString(core::FaultTemplate(fault)));
            QVERIFY(!FaultMessageTemplate(fault).empty());
        }
        core::TReadError error;
        // Built by hand for "a + (b": the bracket is at offset 4 counted from 0, which is column 5
        // counted from 1. The two arguments fill the places in the template.
        error.Fault = core::TReadFault::rfUnclosed;
        error.Offset = 4;
        error.Column = 5;
        error.Arguments = {"'('", "')'"};
        QCOMPARE(QString::fromStdString(ReadErrorMessage(error, "a + (b")),
                 QString::fromStdString(core::ReadErrorText(error, "a + (b")));
    }

    void copyThenPasteIsTheIdentityAtEveryN() {
        // The fixed seed gives the same marks on each run, so a failure can be repeated.
        std::mt19937 random(77);
        for (int n = 1; n <= 8; ++n) {
            for (bool wholeTable : {false, true}) {
                const QString how = wholeTable ? "table" : "column";
                QString marks;
                for (int row = 0; row < (1 << n); ++row)
                    marks += "01?"[random() % 3];
                Load(marks, n);
                QTest::keyClick(List(), Qt::Key_C, wholeTable ? Qt::ControlModifier | Qt::ShiftModifier
                                                              : Qt::ControlModifier);
                // split with an empty separator cuts between the letters but also yields empty
                // parts at both ends, which are skipped. For n = 3 the header is "a\tb\tc\tout\n".
                if (wholeTable)
                    QVERIFY(Clipboard().startsWith(QString("abcdefgh").left(n).split("", Qt::SkipEmptyParts).join('\t') + "\tout\n"));
                else
                    QCOMPARE(Clipboard(), marks);
                // Clears the table and then changes N, so that the paste has to restore both;
                // without this a paste that did nothing would pass. At 8 variables there is no
                // ninth to add, so N goes down to 7 instead.
                Press(form->Button5);
                Press(n == 8 ? form->Button2 : form->Button1);
                QTest::keyClick(List(), Qt::Key_V, Qt::ControlModifier);
                QVERIFY2(Rows() == RowsFor(marks), qPrintable(QString("N = %1, %2").arg(n).arg(how)));
                QCOMPARE(form->NumVars(), n);
            }
        }
    }

    void theMenuCopiesAndPastesToo() {
        Load("0111", 2);
        form->MenuCopyColumn->Click();
        QCOMPARE(Clipboard(), "0111");
        form->MenuCopyTable->Click();
        QCOMPARE(Clipboard(), "a\tb\tout\n0\t0\t0\n0\t1\t1\n1\t0\t1\n1\t1\t1\n");
        // Two values make a table of one variable, so N must fall from 2 to 1 along with the
        // cells.
        QGuiApplication::clipboard()->setText("10");
        form->MenuPaste->Click();
        QCOMPARE(Rows(), QStringList({"0 1", "1 0"}));
    }

    void undoAndRedoRestoreCellsAndN() {
        Press(form->ButtonGo);
        // Kept to show at the end that neither edits, undo nor redo touch the result box, which
        // changes when a result is asked for.
        const QString memo = probe::Memo(*form);
        struct Snapshot { Cells cells; int n; };
        // states[0] is the table before the first step and states[s] the one after step s, so an
        // undo from s must give states[s - 1] and a redo states[s].
        std::vector<Snapshot> states{{TableNow(), form->NumVars()}};
        const auto step = [&](auto action) {
            action();
            states.push_back({TableNow(), form->NumVars()});
        };
        step([&] { ClickRow(1); });
        step([&] { ClickRow(2, Qt::RightButton); });
        step([&] { QTest::keyClick(List(), Qt::Key_0); });
        step([&] { QTest::keyClick(List(), Qt::Key_Space); });
        step([&] { Press(form->Button4); });
        step([&] { Press(form->Button1); });
        // End only moves the selection, and X is the edit, so the two keys together are one step.
        step([&] { QTest::keyClick(List(), Qt::Key_End); QTest::keyClick(List(), Qt::Key_X); });
        step([&] { Press(form->Button5); });
        // The paste shrinks the table from N = 4 to 2, and the last one below enlarges it from 1
        // to 3, so undo must restore N as well as the cells.
        step([&] { Paste("1?10"); });
        step([&] { Press(form->Button2); });
        step([&] { form->EditRow(1, true); });
        step([&] { Paste("a\tb\tc\tout\n000\t1\n001\t1\n010\t0\n011\t0\n100\t1\n101\t1\n110\t0\n111\t?"); });
        // Neighbouring states have to differ in cells or N; otherwise an undo or redo that did
        // nothing could not be told from a right one.
        for (std::size_t s = 1; s < states.size(); ++s)
            QVERIFY2(states[s].cells != states[s - 1].cells || states[s].n != states[s - 1].n,
                     qPrintable(QString("step %1 changed nothing").arg(s)));

        // Ctrl+Z from the list, a button and the result box alike.
        QWidget *focus[] = {List(), form->Button3->Widget(), form->MemoResult->Widget()};
        // back is unsigned, so the loop stops at 0 and compares with back - 1. The remainder by 3
        // rotates the focus: state 12 starts at the list, 11 at the result box, 10 at the button.
        for (std::size_t back = states.size() - 1; back > 0; --back) {
            focus[back % 3]->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(TableNow() == states[back - 1].cells, qPrintable(QString("undo to state %1").arg(back - 1)));
            QCOMPARE(form->NumVars(), states[back - 1].n);
            ShowsTableConsistently();
        }
        QVERIFY(!form->MenuUndo->Enabled());
        QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier);  // nothing left to undo
        QVERIFY(TableNow() == states[0].cells);

        List()->setFocus();
        for (std::size_t forward = 1; forward < states.size(); ++forward) {
            // The two shortcuts for redo take turns, so both are tried along the same history.
            if (forward % 2)
                QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            else
                QTest::keyClick(List(), Qt::Key_Y, Qt::ControlModifier);
            QVERIFY2(TableNow() == states[forward].cells, qPrintable(QString("redo to state %1").arg(forward)));
            QCOMPARE(form->NumVars(), states[forward].n);
            ShowsTableConsistently();
        }
        QVERIFY(!form->MenuRedo->Enabled());
        QCOMPARE(probe::Memo(*form), memo);

        // An edit after an undo drops what could be redone.
        QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier);
        // The undo just before left one step to redo, so the menu entry turning disabled is the
        // work of this click.
        ClickRow(0);
        const Cells edited = TableNow();
        QVERIFY(!form->MenuRedo->Enabled());
        QTest::keyClick(List(), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(TableNow() == edited);
    }

    void rowsTellWhatTheyMean() {
        Load("01010111", 3);
        ClickRow(5);  // 1 becomes 0
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(List());
        QVERIFY(list);
        QStringList texts;
        // Searches the names of the list's children instead of taking the one at index 5, so the
        // test does not depend on how the children are numbered. Row 5 is 101 in binary, hence a
        // 1, b 0, c 1.
        for (int child = 0; child < list->childCount(); ++child)
            texts << list->child(child)->text(QAccessible::Name);
        QVERIFY2(texts.contains("row 5: a 1, b 0, c 1, output 0"), qPrintable(texts.join(" | ")));
        QCOMPARE(List()->item(6)->data(Qt::AccessibleTextRole).toString(), "row 6: a 1, b 1, c 0, output 1");
        QTest::keyClick(List(), Qt::Key_Space);
        QCOMPARE(List()->item(5)->data(Qt::AccessibleTextRole).toString(), "row 5: a 1, b 0, c 1, output 1");
        form->LBoxTable->SetItemIndex(0);
        // The spoken text must follow an edit made by key as well, and says "don't care" where the
        // list shows '?'.
        QTest::keyClick(List(), Qt::Key_X);
        QCOMPARE(List()->item(0)->data(Qt::AccessibleTextRole).toString(), "row 0: a 0, b 0, c 0, output don't care");
        QVERIFY(List()->toolTip().contains("Space"));
        QVERIFY(List()->toolTip().contains("Ctrl+V"));
    }

    void rightClickBesideTheControlsOpensTheMenu() {
        auto *menu = static_cast<QMenu *>(form->PopupMenu1->Widget());
        WindowClick(List()->viewport(), Qt::RightButton, List()->visualItemRect(List()->item(4)).center());
        QCOMPARE(core::Table[4], core::cvTrue);
        // A menu that must not open needs a pause before the check; an immediate look would miss
        // one that opens a moment later.
        QTest::qWait(50);
        QVERIFY(!menu->isVisible());  // the list's right click steps a cell

        WindowClick(form->Widget(), Qt::RightButton, QPoint(250, 150));
        QTRY_VERIFY(menu->isVisible());
        QStringList entries;
        for (QAction *action : menu->actions())
            entries << (action->isSeparator() ? "-" : action->text() + " " + action->shortcut().toString());
        QCOMPARE(entries, QStringList({"Undo Ctrl+Z", "Redo Ctrl+Shift+Z", "-", "Copy column Ctrl+C",
                                       "Copy table Ctrl+Shift+C", "Paste Ctrl+V", "-",
                                       "Minimal sum of products Ctrl+M", "Minimal product of sums Ctrl+Shift+M",
                                       "Karnaugh map... Ctrl+K", "Steps... Ctrl+T", "Function... Ctrl+E",
                                       "Check an answer... Ctrl+Shift+E", "-", "Open... Ctrl+O", "Save Ctrl+S",
                                       "Save as... Ctrl+Shift+S", "-", "Help... F1", "About... "}));
        // shortcut() gives the first key sequence alone, so Redo's second one, Ctrl+Y, does not
        // show in the entries above and is looked up here. Index 1 is Redo.
        QVERIFY(menu->actions()[1]->shortcuts().contains(QKeySequence("Ctrl+Y")));
        menu->close();
    }

    void aboutShowsVersionAndLicence() {
        probe::MessageCatcher catcher;
        form->MenuAbout->Click();
        QCOMPARE(catcher.texts.size(), 1);
        // Looks for three numbers joined by dots instead of a fixed version, so a new version does
        // not break the test.
        QVERIFY(catcher.texts[0].contains(QRegularExpression("\\b\\d+\\.\\d+\\.\\d+\\b")));
        QVERIFY(catcher.texts[0].contains("MIT"));
    }

    // F1 opens the program's own help: every command with its keys, what
    // the buttons give, what minimal means, the don't-cares; About is its
    // button.
    void f1OpensTheHelpWindow() {
        QTest::keyClick(form->Widget()->windowHandle(), Qt::Key_F1);
        // The cast gives null both when there is no help window and when it is of another type, so
        // the check below covers both.
        auto *help = dynamic_cast<windows::HelpWindow *>(form->HelpWindow());
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(help->windowTitle(), "Boolean Simplifier help");
        const QString page = help->page()->toPlainText();
        // The page's plain text is searched, so the formatting does not matter, and a failure
        // names the missing piece.
        for (const char *shown : {"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y", "Ctrl+C", "Ctrl+Shift+C", "Ctrl+V", "Ctrl+M",
                                  "Ctrl+Shift+M", "Ctrl+K", "F1", "ab+cd", "(a+b)(c+d)", "Inv tab", "Clr tab",
                                  "fewest terms", "Don't-cares", "more terms than the minimum"})
            QVERIFY2(page.contains(shown), shown);
        probe::MessageCatcher catcher;
        QTest::mouseClick(help->aboutButton(), Qt::LeftButton);
        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY(catcher.texts[0].contains("MIT"));
        // The message box took the activation away, so the help window must be active again before
        // Escape is sent to it.
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
    }

    void resultBoxKeepsItsOwnCopyOnlyWithASelection() {
        Load("01010111", 3);
        Press(form->ButtonGo);
        QWidget *memo = form->MemoResult->Widget();
        memo->setFocus(Qt::TabFocusReason);
        // The same keys have two outcomes in this test. Without a selection they copy the table's
        // column, "01010111"; after Ctrl+A has selected the result they copy its text, "c + ab".
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);  // nothing selected: the table's copy
        QCOMPARE(Clipboard(), "01010111");
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), "c + ab");
    }
};

// Creates a plain application object, not forms::TApplication, and runs each private slot as a
// test with init before it and cleanup after it. Functions ending in _data supply the rows for the
// test of the same name.
QTEST_MAIN(KeyboardClipboardTest)
#include "KeyboardClipboardTest.moc"
