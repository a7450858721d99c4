// Drives the Karnaugh map window through its real widgets, with the main
// window beside it, on Qt's offscreen platform.
#include "MapPicture.h"
#include "MapView.h"
#include "MapWindow.h"
#include "MessageCatcher.h"
#include "TermListModel.h"
#include "WindowProbe.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <bitset>
#include <memory>

using probe::Press;

namespace {

std::string Cells(int n) {
    std::string text;
    for (int row = 0; row < (1 << n); ++row)
        text += core::CellMark(core::Table[row]);
    return text;
}

void Load(const char *cells) {
    for (int row = 0; cells[row]; ++row)
        core::CellOfMark(cells[row], core::Table[row]);
}

// The 560-prime function: 1 when 3, 4 or 5 of the 8 inputs are 1.
void LoadSym345() {
    for (int row = 0; row < 256; ++row) {
        const std::size_t ones = std::bitset<8>(static_cast<unsigned>(row)).count();
        core::Table[row] = ones >= 3 && ones <= 5 ? core::cvTrue : core::cvFalse;
    }
}

}  // namespace

class KarnaughTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrmBoolean> form;

    windows::MapWindow *Map() const { return dynamic_cast<windows::MapWindow *>(form->KarnaughMap()); }
    windows::MapView *MapBox() const { return Map()->mapView(); }
    QListView *TermList() const { return Map()->termList(); }

    void Open() {
        // The offscreen platform leaves no window active after one closes.
        form->Widget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form->Widget()));
        QTest::keyClick(form->Widget(), Qt::Key_K, Qt::ControlModifier);
        QVERIFY(Map());
        QVERIFY(QTest::qWaitForWindowExposed(Map()));
    }

    void SetNumVars(int n) {
        while (form->NumVars() < n)
            Press(form->Button1);
        while (form->NumVars() > n)
            Press(form->Button2);
    }

    // Scrolled into view first, as a user would, when the map is larger
    // than its room.
    void ClickCell(int row, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint at = Map()->cellRect(row).center();
        Map()->mapArea()->ensureVisible(at.x(), at.y());
        QTest::mouseClick(MapBox(), button, {}, at);
    }

    // As a screen reader that starts now reads them. (One that runs all
    // along is told of each change of the list; here nothing runs to be
    // told, so the list's interface is made afresh.)
    QStringList SpokenRows() const {
        if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(TermList()))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(TermList());
        QStringList texts;
        for (int child = 0; child < list->childCount(); ++child)
            texts << list->child(child)->text(QAccessible::Name);
        return texts;
    }

private slots:
    void init() {
        core::ClearTable();
        form = std::make_unique<TFrmBoolean>();
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form->Widget()));
    }
    void cleanup() { form.reset(); }

    void opensOnceAndClosesWithEscape() {
        QVERIFY(!Map());
        Open();
        windows::MapWindow *first = Map();
        QCOMPARE(first->windowTitle(), "Karnaugh map");
        QVERIFY(first->isVisible());
        QCOMPARE(form->Widget()->windowTitle(), QString::fromUtf8("Simplificación de funciones booleanas"));

        QTest::keyClick(MapBox(), Qt::Key_Escape);
        QVERIFY(!first->isVisible());
        form->ShowKarnaughMap();
        QCOMPARE(Map(), first);
        QVERIFY(first->isVisible());
        // Opening the map leaves the main window as it was.
        QCOMPARE(probe::Memo(*form), "");
        QCOMPARE(form->LBoxTable->ItemIndex(), -1);
    }

    // Never larger than the screen's room; beside the main window when the
    // room there takes the whole map at its smallest cells, and then not
    // scrolled sideways; else where the window manager puts it.
    void opensWithinTheScreenBesideTheMainWindow_data() {
        QTest::addColumn<int>("n");
        for (int n : {3, 6, 8})
            QTest::addRow("%d variables", n) << n;
    }
    void opensWithinTheScreenBesideTheMainWindow() {
        QFETCH(int, n);
        SetNumVars(n);
        // At the screen's left edge: the room on its right takes the whole
        // map of 3 variables, not of 6 or 8.
        form->Widget()->move(form->Widget()->screen()->availableGeometry().topLeft());
        Open();
        const QRect area = Map()->screen()->availableGeometry();
        QVERIFY2(area.contains(Map()->frameGeometry()), "the map is larger than the screen");
        const QRect main = form->Widget()->frameGeometry();
        const int room = std::max(area.right() - main.right(), main.left() - area.left());
        const int frame = Map()->frameGeometry().width() - Map()->width();
        const int whole = Map()->sizeHint().width() - MapBox()->sizeHint().width() +
                          MapBox()->minimumSizeHint().width() + frame;
        const bool beside = !Map()->frameGeometry().intersects(main);
        if (room > whole + 20)
            QVERIFY2(beside, "the map hides the main window");
        if (beside) {
            QTRY_COMPARE(Map()->mapArea()->viewport()->width(), MapBox()->width());
            QVERIFY(!Map()->mapArea()->horizontalScrollBar()->isVisible());
        }
    }

    // The two lines of the cost keep the window's font: no font is shrunk
    // to fit a place.
    void costLinesKeepTheFormsFont() {
        Open();
        QVERIFY(Map()->costLabel()->text().contains('\n'));
        QCOMPARE(Map()->costLabel()->font(), Map()->font());
    }

    void resultBoxMenuOpensTheMap() {
        // A right click on the box, delivered through the window as the desktop does.
        QWidget *memo = static_cast<QPlainTextEdit *>(form->MemoResult->Widget())->viewport();
        QTest::mouseClick(form->Widget()->windowHandle(), Qt::RightButton, {}, memo->mapTo(form->Widget(), QPoint(5, 5)));
        auto *menu = static_cast<QMenu *>(form->PopupMemo->Widget());
        QTRY_VERIFY(menu->isVisible());
        QStringList captions;
        for (QAction *action : menu->actions())
            captions << action->text() + " " + action->shortcut().toString();
        QVERIFY2(captions.contains("Karnaugh map... Ctrl+K"), qPrintable(captions.join(", ")));
        QVERIFY2(captions.filter("Copy").size() > 0, "the box keeps its own entries");
        for (QAction *action : menu->actions()) {
            if (action->text() == "Karnaugh map...")
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(Map());
        QVERIFY(Map()->isVisible());
    }

    void followsEveryChangeInTheMainWindow() {
        Open();
        QCOMPARE(Map()->numVars(), 3);
        QCOMPARE(Map()->expressionText(), "0");
        auto *list = probe::List(*form);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(5)).center());
        QCOMPARE(Map()->expressionText(), "a/bc");
        QCOMPARE(windows::withoutJoiners(Map()->expressionBox()->toPlainText()), "a/bc");
        Press(form->Button4);  // Inv tab
        QCOMPARE(Map()->loopTerms().size(), 3u);
        Press(form->Button1);  // 4 variables
        QCOMPARE(Map()->numVars(), 4);
        QCOMPARE(Map()->cellRect(15).width(), Map()->cellRect(0).width());
        Press(form->Button5);  // Clr tab
        QCOMPARE(Map()->expressionText(), "0");
        Press(form->Button2);
        QCOMPARE(Map()->numVars(), 3);
    }

    void followsUndoRedoAndPasteAndItsEditsUndo() {
        form->MenuKarnaugh->Click();
        QVERIFY(Map());
        QVERIFY(QTest::qWaitForWindowActive(Map()));
        ClickCell(3);
        ClickCell(7);
        QCOMPARE(Map()->expressionText(), "bc");
        // Undo and redo work from the map window as from the main one.
        QTest::keyClick(MapBox(), Qt::Key_Z, Qt::ControlModifier);  // one map edit undone
        QCOMPARE(core::Table[7], core::cvFalse);
        QCOMPARE(probe::Rows(*form)[7], "111 0");
        QCOMPARE(Map()->expressionText(), "/abc");
        QTest::keyClick(MapBox(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Map()->expressionText(), "bc");
        form->MenuUndo->Click();
        QCOMPARE(Map()->expressionText(), "/abc");
        QTest::keyClick(MapBox(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Map()->expressionText(), "bc");
        QGuiApplication::clipboard()->setText("0101");
        form->MenuPaste->Click();
        QCOMPARE(Map()->numVars(), 2);
        QCOMPARE(Map()->expressionText(), "b");
        // Ctrl+V in the map pastes as the main window does, refusals included.
        QGuiApplication::clipboard()->setText("0110 1001");
        QTest::keyClick(MapBox(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Map()->numVars(), 3);
        QCOMPARE(probe::Rows(*form)[1], "001 1");
        QCOMPARE(QString::fromStdString(Cells(3)), "01101001");
        QCOMPARE(Map()->loopTerms().size(), 4u);
        probe::MessageCatcher catcher;
        QGuiApplication::clipboard()->setText("0101011");
        QTest::keyClick(MapBox(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY2(catcher.texts[0].contains("not 7"), qPrintable(catcher.texts[0]));
        QCOMPARE(Map()->numVars(), 3);
    }

    // Ctrl+V in the map window is the main window's paste: every form its
    // reader takes, as one undo step; a text it cannot read changes nothing.
    void pastesEveryFormFromItsOwnWindow_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");            // the N pasted, or 3 (as before) when refused
        QTest::addColumn<QString>("result");   // the map's expression after the paste
        QTest::addColumn<QString>("message");  // part of the box shown, or none
        QTest::newRow("column") << "0101" << 2 << "b" << "";
        QTest::newRow("rows") << "00 1\n01 0\n10 ?\n11 1" << 2 << "a + /b" << "";
        QTest::newRow("list") << QString::fromUtf8("\u03a3m(1,3,5,6) + d(7)") << 3 << "c + ab" << "";
        QTest::newRow("maxterms") << "M(0,3)" << 2 << "a/b + /ab" << "";
        QTest::newRow("expression") << "a'b + ab' + ab" << 2 << "a + b" << "";
        QTest::newRow("names") << "x y + z" << 3 << "c + ab" << "x is a, y is b, z is c";
        QTest::newRow("refused") << "a'b + (ab'))" << 3 << "0" << "column 12: ')' without '(' in \"a'b + (ab'))\"";
    }
    void pastesEveryFormFromItsOwnWindow() {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, result);
        QFETCH(QString, message);
        Open();
        QCOMPARE(Map()->expressionText(), "0");
        probe::MessageCatcher catcher;
        QGuiApplication::clipboard()->setText(text);
        MapBox()->setFocus();
        QTest::keyClick(MapBox(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->NumVars(), n);
        QCOMPARE(Map()->numVars(), n);
        QCOMPARE(Map()->expressionText(), result);
        if (message.isEmpty()) {
            QCOMPARE(catcher.texts.size(), 0);
        } else {
            QCOMPARE(catcher.texts.size(), 1);
            QVERIFY2(catcher.texts[0].contains(message), qPrintable(catcher.texts[0]));
        }
        if (result == "0")
            return;  // refused: nothing to undo
        // The offscreen platform leaves no window active after a box.
        Map()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Map()));
        QTest::keyClick(MapBox(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Map()->numVars(), 3);
        QCOMPARE(Map()->expressionText(), "0");
    }

    void cellClicksEditTheRow_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("row");
        QTest::newRow("1 variable") << 1 << 1;
        QTest::newRow("4 variables") << 4 << 9;
        QTest::newRow("8 variables, a late sub-map") << 8 << 201;
        QTest::newRow("8 variables, the first cell") << 8 << 0;
    }
    void cellClicksEditTheRow() {
        QFETCH(int, n);
        QFETCH(int, row);
        Open();
        SetNumVars(n);
        QCOMPARE(Map()->numVars(), n);
        ClickCell(row);
        QCOMPARE(core::Table[row], core::cvTrue);
        QCOMPARE(form->LBoxTable->ItemIndex(), row);
        QCOMPARE(probe::Rows(*form)[row], QString::fromStdString(core::RowText(row, n)));
        QCOMPARE(Cells(n).find('1'), static_cast<std::size_t>(row));  // that cell alone
        ClickCell(row, Qt::RightButton);
        QCOMPARE(core::Table[row], core::cvDontCare);
        ClickCell(row);
        QCOMPARE(core::Table[row], core::cvFalse);
        QCOMPARE(Map()->focusedRow(), row);
    }

    void clicksOffTheCellsChangeNothing() {
        Open();
        SetNumVars(8);
        const std::string before = Cells(8);
        QTest::mouseClick(MapBox(), Qt::LeftButton, {}, QPoint(2, 2));
        const QRect left = Map()->cellRect(128);  // a cell of a sub-map's left column
        QTest::mouseClick(MapBox(), Qt::LeftButton, {}, QPoint(left.left() - 5, left.center().y()));
        const QRect top = Map()->cellRect(0);
        QTest::mouseClick(MapBox(), Qt::LeftButton, {}, QPoint(top.center().x(), top.top() - 5));  // a header
        QCOMPARE(Cells(8), before);
    }

    void keysWorkOnTheFocusedCell() {
        Open();
        SetNumVars(4);
        ClickCell(0);
        ClickCell(0);  // focus on row 0, back to 0
        QCOMPARE(Map()->focusedRow(), 0);
        MapBox()->setFocus();
        QTest::keyClick(MapBox(), Qt::Key_Right);  // column cd = 01: row 1
        QCOMPARE(Map()->focusedRow(), 1);
        QTest::keyClick(MapBox(), Qt::Key_Right);  // 11: row 3
        QCOMPARE(Map()->focusedRow(), 3);
        QTest::keyClick(MapBox(), Qt::Key_Down);   // ab = 01: row 7
        QCOMPARE(Map()->focusedRow(), 7);
        QTest::keyClicks(MapBox(), "1");
        QCOMPARE(core::Table[7], core::cvTrue);
        QCOMPARE(form->LBoxTable->ItemIndex(), 7);
        QTest::keyClicks(MapBox(), "x");
        QCOMPARE(core::Table[7], core::cvDontCare);
        QTest::keyClicks(MapBox(), "0");
        QCOMPARE(core::Table[7], core::cvFalse);
        QTest::keyClick(MapBox(), Qt::Key_Space);
        QCOMPARE(core::Table[7], core::cvTrue);
        QTest::keyClicks(MapBox(), "-");
        QCOMPARE(core::Table[7], core::cvDontCare);
        QTest::keyClicks(MapBox(), "?");
        QCOMPARE(core::Table[7], core::cvDontCare);
        // The focus stops at the map's edge.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(MapBox(), Qt::Key_Up);
        QCOMPARE(Map()->focusedRow(), 3);
    }

    void arrowsCrossIntoTheNextSubMap() {
        Open();
        SetNumVars(5);
        ClickCell(2);  // the first sub-map's last column
        QTest::keyClick(MapBox(), Qt::Key_Right);
        QCOMPARE(Map()->focusedRow(), 16 + 0);  // a=1, the first column
    }

    void greedyLoops_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("loops");
        QTest::newRow("c + ab") << 3 << "01010111" << "c + ab" << 2;
        QTest::newRow("four pairs") << 3 << "11100111" << "ab + /a/b + ac + /a/c" << 4;
        QTest::newRow("parity: single cells") << 3 << "01101001" << "" << 4;
        QTest::newRow("two variables") << 2 << "0110" << "a/b + /ab" << 2;
        QTest::newRow("a don't-care joins") << 3 << "010?0101" << "c" << 1;
        QTest::newRow("constant 1: the whole map") << 3 << "11111111" << "1" << 1;
    }
    void greedyLoops() {
        QFETCH(int, n);
        QFETCH(QString, cells);
        QFETCH(QString, expression);
        QFETCH(int, loops);
        Load(cells.toLatin1().constData());
        SetNumVars(n);
        Open();
        QCOMPARE(static_cast<int>(Map()->loopTerms().size()), loops);
        if (!expression.isEmpty())
            QCOMPARE(Map()->expressionText(), expression);
        // Every loop holds only 1s and don't-cares, and every 1 is in one.
        for (int row = 0; row < (1 << n); ++row) {
            bool looped = false;
            for (const core::TTerm &term : Map()->loopTerms()) {
                if (((row ^ term.Value) & term.Mask) == 0) {
                    looped = true;
                    QVERIFY(core::Table[row] != core::cvFalse);
                }
            }
            QCOMPARE(looped || core::Table[row] != core::cvTrue, true);
        }
        if (QTest::currentDataTag() == QByteArray("parity: single cells")) {
            for (const core::TTerm &term : Map()->loopTerms())
                QCOMPARE(core::LiteralCount(term), 3);
        }
        // The same text as the main window's button.
        if (loops > 0 && n > 0) {
            Press(form->ButtonGo);
            QCOMPARE(probe::Memo(*form), Map()->expressionText());
        }
    }

    void productOfSumsLoopsTheZeros() {
        Load("01010111");
        Open();
        QComboBox *combo = Map()->formBox();
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), 1);
        Press(form->Button3);
        QCOMPARE(Map()->expressionText(), probe::Memo(*form));
        for (const core::TTerm &term : Map()->loopTerms()) {
            for (int row = 0; row < 8; ++row) {
                if (((row ^ term.Value) & term.Mask) == 0)
                    QCOMPARE(core::Table[row], core::cvFalse);
            }
        }
        QVERIFY(Map()->costText().startsWith("as the buttons: 2 terms, 4 literals"));
    }

    // Ctrl+K after a result opens the map on that result's form and kind.
    void opensOnTheMainWindowsLastResult() {
        Load("11100111");  // a cycle: the greedy pass keeps four pairs, three suffice
        probe::List(*form)->setFocus();
        QTest::keyClick(form->Widget()->windowHandle(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!form->Searching(), 20000);
        Open();
        QCOMPARE(Map()->formBox()->currentIndex(), 1);
        QCOMPARE(Map()->resultBox()->currentIndex(), 1);
        QTRY_VERIFY(!Map()->searching());
        QCOMPARE(Map()->expressionText(), probe::Memo(*form));

        QTest::keyClick(Map(), Qt::Key_Escape);
        Press(form->ButtonGo);
        Open();
        QCOMPARE(Map()->formBox()->currentIndex(), 0);
        QCOMPARE(Map()->resultBox()->currentIndex(), 0);
        QCOMPARE(Map()->expressionText(), probe::Memo(*form));
        QCOMPARE(Map()->loopTerms().size(), 4u);
    }

    void minimalBesideTheButtons() {
        Load("11100111");
        Open();
        QCOMPARE(Map()->loopTerms().size(), 4u);
        QComboBox *which = Map()->resultBox();
        which->setFocus();
        QTest::keyClick(which, Qt::Key_Down);
        QCOMPARE(which->currentIndex(), 1);
        QTRY_VERIFY(!Map()->searching());
        QCOMPARE(Map()->loopTerms().size(), 3u);
        QCOMPARE(Map()->costText(), "as the buttons: 4 terms, 8 literals\nminimal: 3 terms, 6 literals");
        // An edit starts a new search for the table as it is now.
        ClickCell(3);  // now 1 except row 4: /a + b + c
        QTRY_VERIFY(!Map()->searching());
        QCOMPARE(Map()->expressionText(), "/a + b + c");
        QCOMPARE(Map()->costText(), "as the buttons: 3 terms, 3 literals\nminimal: 3 terms, 3 literals");
        // Closing the window stops the search; opening it starts it again.
        QTest::keyClick(MapBox(), Qt::Key_Escape);
        QVERIFY(!Map()->searching());
        form->ShowKarnaughMap();
        QTRY_VERIFY(!Map()->searching());
        QCOMPARE(Map()->loopTerms().size(), 3u);
    }

    // Each edit cancels the search before it; the last one, held at its
    // first step, shows the best cover so far and says so.
    void editsWhileSearchingAtEightVariables() {
        LoadSym345();
        Open();
        SetNumVars(8);
        Map()->search().HoldAtStep(0);
        Map()->resultBox()->setCurrentIndex(1);
        for (int row : {0x07, 0x0F, 0x1F, 0x3F})
            ClickCell(row);
        QVERIFY(Map()->searching());
        QTRY_VERIFY(Map()->search().Held());
        QTRY_VERIFY(Map()->costText().endsWith(" so far"));
        QVERIFY2(Map()->statusText().startsWith("Searching for the minimum"), qPrintable(Map()->statusText()));
        QVERIFY(!Map()->loopTerms().empty());
        QVERIFY(!Map()->statusLabel()->isHidden());
        QTest::keyClick(MapBox(), Qt::Key_Escape);
        QVERIFY(!Map()->searching());
    }

    // Through the map's window, as the desktop moves the pointer: the main
    // window may lie under the same point of the screen.
    void PointAt(QPoint inList) {
        QTest::mouseMove(Map()->windowHandle(), TermList()->viewport()->mapTo(Map(), inList));
    }

    void hoveringATermHighlightsIt() {
        Load("11100111");
        Open();
        QCOMPARE(Map()->highlightedTerm(), -1);
        QWidget *terms = TermList()->viewport();
        PointAt(Map()->termRowRect(2).center());
        QTRY_COMPARE(Map()->highlightedTerm(), 2);
        // The keyboard: focus the list and step down.
        PointAt(QPoint(terms->width() - 2, terms->height() - 2));
        QTRY_COMPARE(Map()->highlightedTerm(), -1);
        TermList()->setFocus();
        QTest::keyClick(TermList(), Qt::Key_Down);
        QCOMPARE(Map()->highlightedTerm(), 1);
        // And the mouse: a click selects, and the selection stays highlighted.
        QTest::mouseClick(terms, Qt::LeftButton, {}, Map()->termRowRect(3).center());
        PointAt(QPoint(terms->width() - 2, terms->height() - 2));
        QTRY_COMPARE(Map()->highlightedTerm(), 3);
        QCOMPARE(TermList()->currentIndex().row(), 3);
    }

    // A real list: each row read out whole with what it covers, the whole
    // term in its tooltip when the row is too narrow for it.
    void termListIsReadOutRowByRow() {
        Load("01010111");
        Open();
        QCOMPARE(SpokenRows(), QStringList({"term 1 of 2: c, 1 literal, covers rows 1, 3, 5 and 7",
                                            "term 2 of 2: ab, 2 literals, covers rows 6 and 7"}));
        Load("1111111111111111111111111111111111111111111111111111111111111111");
        SetNumVars(6);
        Press(form->Button4);
        Press(form->Button4);  // the table shown again, at 6 variables
        QCOMPARE(SpokenRows(), QStringList({"term 1 of 1: 1, 0 literals, covers every row"}));
        Load("0101010101010101");
        SetNumVars(4);
        QCOMPARE(SpokenRows(), QStringList({"term 1 of 1: d, 1 literal, covers 8 rows from 1 to 15"}));
        LoadSym345();
        SetNumVars(8);
        Press(form->Button4);
        Press(form->Button4);
        const QAbstractItemModel *model = TermList()->model();
        QCOMPARE(model->rowCount(), 92);
        QCOMPARE(SpokenRows().value(0), "term 1 of 92: abc/d/e/f, 6 literals, covers rows 224 to 227");
        QVERIFY2(SpokenRows().value(91).startsWith("term 92 of 92: "), qPrintable(SpokenRows().value(91)));
        // A row too narrow for its term shows it elided, and whole in its tooltip.
        Map()->resize(Map()->minimumSizeHint());
        QCoreApplication::processEvents();
        const QString first = model->index(0, 0).data().toString();
        QCOMPARE(first, "abc/d/e/f");
        QCOMPARE(TermList()->textElideMode(), Qt::ElideRight);
        QVERIFY(model->index(0, 0).data(Qt::ToolTipRole).toString().startsWith(first + "\n"));
    }

    void badgesNeverCoverAValueOrAnotherBadge() {
        LoadSym345();
        Open();
        SetNumVars(8);
        const core::TMapGeometry &g = MapBox()->geometry();
        const std::vector<core::TBadge> &badges = MapBox()->badges();
        QVERIFY(badges.size() >= Map()->loopTerms().size());
        QSet<int> numbered;
        for (std::size_t i = 0; i < badges.size(); ++i) {
            const core::TRect chip = g.BadgeRect(badges[i].Row, badges[i].Slot);
            const core::TRect cell = g.CellOfRow(badges[i].Row);
            QVERIFY(!chip.Empty());
            QVERIFY(cell.Contains(chip));
            QVERIFY2(chip.Bottom < g.MarkBaseline(cell) - g.MarkHeight, "a badge over a value");
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY(!chip.Intersects(g.BadgeRect(badges[j].Row, badges[j].Slot)));
            numbered.insert(badges[i].Loop);
        }
        QCOMPARE(numbered.size(), static_cast<int>(Map()->loopTerms().size()));
    }

    // A loop's line passes behind a row number: no pixel of a loop's colour
    // within any row number's ink, in the 92 loops of 8 variables.
    void loopsNeverStrikeARowNumber() {
        LoadSym345();
        Open();
        SetNumVars(8);
        QCOMPARE(Map()->loopTerms().size(), 92u);
        // Once the view has taken the size of its 8-variable map.
        QTRY_VERIFY(MapBox()->width() >= MapBox()->geometry().Width &&
                    MapBox()->height() >= MapBox()->geometry().Height);
        const core::TMapGeometry &g = MapBox()->geometry();
        const QImage image = MapBox()->grab().toImage();
        QSet<QRgb> loopColours;
        for (int loop = 0; loop < 92; ++loop)
            loopColours.insert(windows::loopColor(loop, false).rgb());
        const QFontMetrics &metrics = MapBox()->fonts().metrics(core::TMapFont::mfSmall, g.SmallPx);
        const qreal ratio = image.devicePixelRatio();
        int struck = 0;
        for (int row = 0; row < 256; ++row) {
            const core::TRect cell = g.CellOfRow(row);
            const int right = cell.Right - 3, baseline = g.NumberBaseline(cell);
            const QRect ink(right - metrics.horizontalAdvance(QString::number(row)), baseline - g.SmallHeight,
                            metrics.horizontalAdvance(QString::number(row)), g.SmallHeight);
            QVERIFY(QRect(QPoint(0, 0), image.deviceIndependentSize().toSize()).contains(ink));
            bool hit = false;
            for (int y = qRound(ink.top() * ratio); y < qRound((ink.bottom() + 1) * ratio) && !hit; ++y)
                for (int x = qRound(ink.left() * ratio); x < qRound((ink.right() + 1) * ratio) && !hit; ++x)
                    hit = loopColours.contains(image.pixel(x, y) | 0xFF000000u);
            struck += hit ? 1 : 0;
        }
        QCOMPARE(struck, 0);
    }

    // Copy and Save give the map alone with its expression and cost under
    // it, painted by the code that paints the window.
    void savesTheMapAloneWithItsCaption() {
        Load("01010111");
        Open();
        Map()->resize(1200, 900);
        QTRY_VERIFY(MapBox()->width() > MapBox()->geometry().Width);
        QTemporaryDir dir;
        const QString svg = dir.filePath("map.svg"), png = dir.filePath("map.PNG");
        QVERIFY(Map()->saveTo(svg, windows::MapWindow::PictureType::Svg));
        QVERIFY(Map()->statusText().startsWith("Saved "));
        QVERIFY(Map()->saveTo(png, windows::MapWindow::PictureType::Png));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("<svg"));
        QVERIFY(text.contains("Karnaugh map"));
        QVERIFY2(text.contains(">c + ab<") || text.contains(">c + ab </"), "the expression is not text in the SVG");
        QVERIFY(text.contains(">as the buttons give it: 2 terms, 3 literals<") ||
                text.contains("as the buttons give it: 2 terms, 3 literals"));
        const std::unique_ptr<windows::MapPicture> picture = Map()->picture();
        const QImage image(png, "PNG");
        QCOMPARE(image.size(), picture->size() * 2);
        // Cropped to the map: its size is the map's, not the window's.
        QCOMPARE(picture->geometry().Cell, MapBox()->geometry().Cell);
        QVERIFY(picture->size().width() < MapBox()->width());
        QVERIFY(picture->size().height() < MapBox()->height());
        QVERIFY(picture->size().height() > picture->geometry().Height);  // the caption under the map
        // The picture and the screen agree, pixel for pixel at the same scale.
        const QImage screen = MapBox()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage saved = image.scaled(picture->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
        const auto inCell = [](const core::TMapGeometry &g) {
            const core::TRect cell = g.CellOfRow(1);
            return QPoint((cell.Left + cell.Right) / 2, cell.Bottom - 4);
        };
        QCOMPARE(saved.pixelColor(inCell(picture->geometry())).name(), screen.pixelColor(inCell(MapBox()->geometry())).name());

        // A huge window: the picture follows the map, capped.
        Map()->resize(16000, 12000);
        QCoreApplication::processEvents();
        const std::unique_ptr<windows::MapPicture> large = Map()->picture();
        QVERIFY(large->size().width() < 4000);
        QVERIFY(large->size().width() * large->imageRatio() <= windows::MapPicture::MaxImageSide);
    }

    void aFailedSaveSaysWhy() {
        Open();
        QTemporaryDir dir;
        probe::MessageCatcher catcher;
        QVERIFY(!Map()->saveTo(dir.filePath("no/such/folder/map.png"), windows::MapWindow::PictureType::Png));
        QVERIFY(!Map()->saveTo(dir.filePath("no/such/folder/map.svg"), windows::MapWindow::PictureType::Svg));
        QCOMPARE(catcher.texts.size(), 2);
        for (const QString &message : catcher.texts) {
            QVERIFY2(message.contains("no/such/folder/map."), qPrintable(message));
            QVERIFY2(message.contains("No such file or directory"), qPrintable(message));
        }
        QVERIFY(!QFile::exists(dir.filePath("no")));
    }

    // Save writes the type chosen in its dialog, and gives a name without
    // its ending that ending.
    void saveWritesTheTypeChosenInTheDialog() {
        Load("01010111");
        Open();
        QTemporaryDir dir;
        bool answered = false;
        QTimer answer;  // once per pass of the dialog's own loop, until it is there
        answer.setInterval(0);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || answered)
                return;
            answered = true;
            answer.stop();
            // The type's list, then the name the window offers.
            auto *types = dialog->findChild<QComboBox *>("fileTypeCombo");
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Down);
            QCOMPARE(dialog->selectedNameFilter(), "PNG image (*.png)");
            QCOMPARE(dialog->findChild<QLineEdit *>("fileNameEdit")->text(), "karnaugh-map");
            auto *buttons = dialog->findChild<QDialogButtonBox *>("buttonBox");
            QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
        });
        answer.start();
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());  // where the dialog opens
        QTest::mouseClick(Map()->saveButton(), Qt::LeftButton);
        QDir::setCurrent(before);
        QVERIFY2(answered, "no save dialog");
        QFile file(dir.filePath("karnaugh-map.png"));
        QVERIFY2(file.open(QIODevice::ReadOnly), "not saved as karnaugh-map.png");
        QCOMPARE(file.read(4), QByteArray("\x89PNG"));
    }

    void copyPutsTheImageAndItsSvgOnTheClipboard() {
        Load("01010111");
        Open();
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(Map()->copyButton(), Qt::LeftButton);
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasImage());
        const QImage image = qvariant_cast<QImage>(data->imageData());
        QCOMPARE(image.size(), Map()->picture()->size() * 2);
        QVERIFY(data->data("image/svg+xml").contains("c + ab"));
        QCOMPARE(Map()->statusText(), "The map is on the clipboard as an image.");
    }

    // A long expression wraps between its terms alone, in the window's box
    // and in the picture's caption: "(a+b+/" never ends a line. What is
    // copied from the box is the expression as written.
    void longExpressionsWrapBetweenTerms() {
        SetNumVars(4);
        Load("0110100110010110");  // parity: eight terms of four literals
        Open();
        Map()->formBox()->setCurrentIndex(1);
        const QString expression = Map()->expressionText();
        const QStringList terms = expression.split(' ');
        QCOMPARE(terms.size(), 8);
        Map()->resize(Map()->minimumSizeHint());
        QPlainTextEdit *box = Map()->expressionBox();
        QTRY_COMPARE(Map()->size(), Map()->minimumSizeHint());
        QCoreApplication::processEvents();  // the box laid out again at its new width
        const QTextLayout *layout = box->document()->firstBlock().layout();
        QVERIFY2(layout->lineCount() > 2, "the box does not wrap: make the test's expression longer");
        const QString shown = box->document()->firstBlock().text();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QString text = windows::withoutJoiners(shown.mid(line.textStart(), line.textLength())).trimmed();
            QVERIFY2(text.startsWith('(') && text.endsWith(')'), qPrintable(text));
        }
        box->setFocus();
        box->selectAll();
        box->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), expression);

        const QByteArray svg = Map()->picture()->svg("map");
        QVERIFY(!QString::fromUtf8(svg).contains(QChar(0x2060)));
        for (const QString &term : terms)
            QVERIFY2(svg.contains(term.toUtf8()), qPrintable(term));
    }

    void followsAPaletteChange() {
        Open();
        const QPoint inside = Map()->cellRect(0).center() + QPoint(-Map()->cellRect(0).width() / 2 + 6, 0);
        const QColor light = MapBox()->grab().toImage().pixelColor(inside);
        const QPalette before = QApplication::palette();
        QPalette dark = before;
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
        QApplication::setPalette(dark);
        QTRY_COMPARE(MapBox()->grab().toImage().pixelColor(inside).name(), QColor(0x20, 0x20, 0x20).name());
        QApplication::setPalette(before);
        QVERIFY2(light.lightness() > 200, qPrintable(light.name()));
    }

    // Larger cells with a larger window, down to the smallest cells their
    // texts fit in, and scroll bars only below that.
    void mapScalesWithTheWindow() {
        Open();
        SetNumVars(8);
        Map()->resize(1400, 1000);
        QTRY_VERIFY(MapBox()->geometry().Cell >= 36);
        const int before = MapBox()->geometry().Cell;
        QVERIFY(!Map()->mapArea()->horizontalScrollBar()->isVisible());
        Map()->resize(Map()->width() + 400, Map()->height() + 300);
        QTRY_VERIFY(MapBox()->geometry().Cell > before);
        Map()->resize(Map()->minimumSizeHint());
        QTRY_COMPARE(MapBox()->geometry().Cell, core::SmallestCell(8, true, 2, MapBox()->fonts()));
        QTRY_VERIFY(Map()->mapArea()->horizontalScrollBar()->isVisible() ||
                    Map()->mapArea()->verticalScrollBar()->isVisible());
        // Without row numbers the texts need less room, never more.
        Map()->rowNumbersBox()->setFocus();
        QTest::keyClick(Map()->rowNumbersBox(), Qt::Key_Space);
        QVERIFY(!Map()->rowNumbersBox()->isChecked());
        QVERIFY(MapBox()->geometry().Cell <= core::SmallestCell(8, true, 2, MapBox()->fonts()));
    }
};

QTEST_MAIN(KarnaughTest)
#include "KarnaughTest.moc"
