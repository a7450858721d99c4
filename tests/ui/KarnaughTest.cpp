// Drives the Karnaugh map window through its real widgets, with the main
// window beside it, on Qt's offscreen platform.
#include "MessageCatcher.h"
#include "WindowProbe.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QTemporaryDir>

#include <bitset>
#include <memory>

using probe::Press;

namespace {

std::string Cells(int n) {
    std::string text;
    for (int row = 0; row < (1 << n); ++row)
        text += core::Table[row] == core::cvFalse ? '0' : core::Table[row] == core::cvTrue ? '1' : '?';
    return text;
}

void Load(const char *cells) {
    for (int row = 0; cells[row]; ++row)
        core::Table[row] = cells[row] == '1' ? core::cvTrue : cells[row] == '?' ? core::cvDontCare : core::cvFalse;
}

QPoint Center(const forms::TRect &r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

}  // namespace

class KarnaughTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrmBoolean> form;

    TFrmKarnaugh *Map() const { return form->KarnaughMap(); }
    QWidget *MapBox() const { return Map()->PbMap->Widget(); }

    void Open() {
        QTest::keyClick(form->Widget(), Qt::Key_K, Qt::ControlModifier);
        QVERIFY(Map());
        QVERIFY(QTest::qWaitForWindowExposed(Map()->Widget()));
    }

    void SetNumVars(int n) {
        while (form->NumVars() < n)
            Press(form->Button1);
        while (form->NumVars() > n)
            Press(form->Button2);
    }

    void ClickCell(int row, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(MapBox(), button, {}, Center(Map()->CellRect(row)));
    }

private slots:
    void init() {
        form = std::make_unique<TFrmBoolean>();
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form->Widget()));
    }
    void cleanup() { form.reset(); }

    void opensOnceAndClosesWithEscape() {
        QVERIFY(!Map());
        Open();
        TFrmKarnaugh *first = Map();
        QCOMPARE(first->Widget()->windowTitle(), "Karnaugh map");
        QVERIFY(first->Widget()->isVisible());
        QCOMPARE(form->Widget()->windowTitle(), QString::fromUtf8("Simplificación de funciones booleanas"));

        QTest::keyClick(MapBox(), Qt::Key_Escape);
        QVERIFY(!first->Widget()->isVisible());
        form->ShowKarnaughMap();
        QCOMPARE(Map(), first);
        QVERIFY(first->Widget()->isVisible());
        // Opening the map leaves the main window as it was.
        QCOMPARE(probe::Memo(*form), "");
        QCOMPARE(form->LBoxTable->ItemIndex(), -1);
    }

    // The two lines of the cost fit their label at the form's font: a fit
    // that measured them as one long line shrank them to a blur.
    void costLinesKeepTheFormsFont() {
        Open();
        QWidget *cost = Map()->LblCost->Widget();
        QVERIFY(static_cast<QLabel *>(cost)->text().contains('\n'));
        QCOMPARE(cost->font().pixelSize(), Map()->Widget()->font().pixelSize());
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
        QVERIFY(Map()->Widget()->isVisible());
    }

    void followsEveryChangeInTheMainWindow() {
        Open();
        QCOMPARE(Map()->NumVars(), 3);
        QCOMPARE(Map()->ExpressionText(), "0");
        auto *list = probe::List(*form);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(5)).center());
        QCOMPARE(Map()->ExpressionText(), "a/bc");
        Press(form->Button4);  // Inv tab
        QCOMPARE(Map()->LoopTerms().size(), 3u);
        Press(form->Button1);  // 4 variables
        QCOMPARE(Map()->NumVars(), 4);
        QCOMPARE(Map()->CellRect(15).Width(), Map()->CellRect(0).Width());
        Press(form->Button5);  // Clr tab
        QCOMPARE(Map()->ExpressionText(), "0");
        Press(form->Button2);
        QCOMPARE(Map()->NumVars(), 3);
    }

    void followsUndoRedoAndPasteAndItsEditsUndo() {
        form->MenuKarnaugh->Click();
        QVERIFY(Map());
        QVERIFY(QTest::qWaitForWindowExposed(Map()->Widget()));
        ClickCell(3);
        ClickCell(7);
        QCOMPARE(Map()->ExpressionText(), "bc");
        // Undo and redo work from the map window as from the main one.
        QTest::keyClick(MapBox(), Qt::Key_Z, Qt::ControlModifier);  // one map edit undone
        QCOMPARE(core::Table[7], core::cvFalse);
        QCOMPARE(probe::Rows(*form)[7], "111 0");
        QCOMPARE(Map()->ExpressionText(), "/abc");
        QTest::keyClick(MapBox(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Map()->ExpressionText(), "bc");
        form->MenuUndo->Click();
        QCOMPARE(Map()->ExpressionText(), "/abc");
        QTest::keyClick(MapBox(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Map()->ExpressionText(), "bc");
        QGuiApplication::clipboard()->setText("0101");
        form->MenuPaste->Click();
        QCOMPARE(Map()->NumVars(), 2);
        QCOMPARE(Map()->ExpressionText(), "b");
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
        QCOMPARE(Map()->ExpressionText(), "0");
        probe::MessageCatcher catcher;
        QGuiApplication::clipboard()->setText(text);
        MapBox()->setFocus();
        QTest::keyClick(MapBox(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->NumVars(), n);
        QCOMPARE(Map()->NumVars(), n);
        QCOMPARE(QString::fromStdString(Map()->ExpressionText()), result);
        if (message.isEmpty()) {
            QCOMPARE(catcher.texts.size(), 0);
        } else {
            QCOMPARE(catcher.texts.size(), 1);
            QVERIFY2(catcher.texts[0].contains(message), qPrintable(catcher.texts[0]));
        }
        if (result == "0")
            return;  // refused: nothing to undo
        // The offscreen platform leaves no window active after a box.
        Map()->Widget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Map()->Widget()));
        QTest::keyClick(MapBox(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Map()->NumVars(), 3);
        QCOMPARE(Map()->ExpressionText(), "0");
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
        QCOMPARE(Map()->NumVars(), n);
        ClickCell(row);
        QCOMPARE(core::Table[row], core::cvTrue);
        QCOMPARE(form->LBoxTable->ItemIndex(), row);
        QCOMPARE(probe::Rows(*form)[row], QString::fromStdString(core::RowText(row, n)));
        QCOMPARE(Cells(n).find('1'), static_cast<std::size_t>(row));  // that cell alone
        ClickCell(row, Qt::RightButton);
        QCOMPARE(core::Table[row], core::cvDontCare);
        ClickCell(row);
        QCOMPARE(core::Table[row], core::cvFalse);
        QCOMPARE(Map()->FocusedRow(), row);
    }

    void clicksOffTheCellsChangeNothing() {
        Open();
        SetNumVars(8);
        const std::string before = Cells(8);
        QTest::mouseClick(MapBox(), Qt::LeftButton, {}, QPoint(2, 2));
        const forms::TRect last = Map()->CellRect(128);  // a cell of a sub-map's left column
        QTest::mouseClick(MapBox(), Qt::LeftButton, {}, QPoint(last.Left - 5, (last.Top + last.Bottom) / 2));
        QCOMPARE(Cells(8), before);
    }

    void keysWorkOnTheFocusedCell() {
        Open();
        SetNumVars(4);
        ClickCell(0);
        ClickCell(0);  // focus on row 0, back to 0
        QCOMPARE(Map()->FocusedRow(), 0);
        QTest::keyClick(MapBox(), Qt::Key_Right);  // column cd = 01: row 1
        QCOMPARE(Map()->FocusedRow(), 1);
        QTest::keyClick(MapBox(), Qt::Key_Right);  // 11: row 3
        QCOMPARE(Map()->FocusedRow(), 3);
        QTest::keyClick(MapBox(), Qt::Key_Down);   // ab = 01: row 7
        QCOMPARE(Map()->FocusedRow(), 7);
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
        QCOMPARE(Map()->FocusedRow(), 3);
    }

    void arrowsCrossIntoTheNextSubMap() {
        Open();
        SetNumVars(5);
        ClickCell(2);  // the first sub-map's last column
        QTest::keyClick(MapBox(), Qt::Key_Right);
        QCOMPARE(Map()->FocusedRow(), 16 + 0);  // a=1, the first column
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
        QCOMPARE(static_cast<int>(Map()->LoopTerms().size()), loops);
        if (!expression.isEmpty())
            QCOMPARE(QString::fromStdString(Map()->ExpressionText()), expression);
        // Every loop holds only 1s and don't-cares, and every 1 is in one.
        for (int row = 0; row < (1 << n); ++row) {
            bool looped = false;
            for (const core::TTerm &term : Map()->LoopTerms()) {
                if (((row ^ term.Value) & term.Mask) == 0) {
                    looped = true;
                    QVERIFY(core::Table[row] != core::cvFalse);
                }
            }
            QCOMPARE(looped || core::Table[row] != core::cvTrue, true);
        }
        if (QTest::currentDataTag() == QByteArray("parity: single cells")) {
            for (const core::TTerm &term : Map()->LoopTerms())
                QCOMPARE(core::LiteralCount(term), 3);
        }
        // The same text as the main window's button.
        if (loops > 0 && n > 0) {
            Press(form->ButtonGo);
            QCOMPARE(probe::Memo(*form), QString::fromStdString(Map()->ExpressionText()));
        }
    }

    void productOfSumsLoopsTheZeros() {
        Load("01010111");
        Open();
        auto *combo = static_cast<QComboBox *>(Map()->CBoxForm->Widget());
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), 1);
        Press(form->Button3);
        QCOMPARE(QString::fromStdString(Map()->ExpressionText()), probe::Memo(*form));
        for (const core::TTerm &term : Map()->LoopTerms()) {
            for (int row = 0; row < 8; ++row) {
                if (((row ^ term.Value) & term.Mask) == 0)
                    QCOMPARE(core::Table[row], core::cvFalse);
            }
        }
        QVERIFY(QString::fromStdString(Map()->CostText()).startsWith("as the buttons: 2 terms, 4 literals"));
    }

    void minimalBesideTheButtons() {
        Load("11100111");  // a cycle: the greedy pass keeps four pairs, three suffice
        Open();
        QCOMPARE(Map()->LoopTerms().size(), 4u);
        auto *which = static_cast<QComboBox *>(Map()->CBoxResult->Widget());
        which->setFocus();
        QTest::keyClick(which, Qt::Key_Down);
        QCOMPARE(which->currentIndex(), 1);
        QTRY_VERIFY(!Map()->Searching());
        QCOMPARE(Map()->LoopTerms().size(), 3u);
        QCOMPARE(QString::fromStdString(Map()->CostText()),
                 "as the buttons: 4 terms, 8 literals\nminimal: 3 terms, 6 literals");
        // An edit starts a new search for the table as it is now.
        ClickCell(3);  // now 1 except row 4: a + ... no, /a + b + c
        QTRY_VERIFY(!Map()->Searching());
        QCOMPARE(Map()->ExpressionText(), "/a + b + c");
        QCOMPARE(QString::fromStdString(Map()->CostText()),
                 "as the buttons: 3 terms, 3 literals\nminimal: 3 terms, 3 literals");
        // Closing the window stops the search; opening it starts it again.
        QTest::keyClick(MapBox(), Qt::Key_Escape);
        QVERIFY(!Map()->Searching());
        form->ShowKarnaughMap();
        QTRY_VERIFY(!Map()->Searching());
        QCOMPARE(Map()->LoopTerms().size(), 3u);
    }

    void editsWhileSearchingAtEightVariables() {
        Load("");
        Open();
        SetNumVars(8);
        for (int row = 0; row < 256; ++row)
            if (std::bitset<8>(row).count() >= 3 && std::bitset<8>(row).count() <= 5)
                core::Table[row] = core::cvTrue;
        Map()->CBoxResult->SetItemIndex(1);
        Press(form->Button4);
        Press(form->Button4);  // the 560-prime function, by two inversions
        QVERIFY(Map()->Searching());
        for (int row : {0x07, 0x0F, 0x1F, 0x3F})
            ClickCell(row);  // each one cancels the run before it
        QVERIFY(Map()->Searching());
        // A long search shows the best cover so far, and says so.
        QTRY_VERIFY_WITH_TIMEOUT(QString::fromStdString(Map()->CostText()).endsWith(" so far"), 20000);
        QVERIFY(static_cast<QLabel *>(Map()->LblStatus->Widget())->text().startsWith("Searching for the minimum"));
        QVERIFY(!Map()->LoopTerms().empty());
        QTest::keyClick(MapBox(), Qt::Key_Escape);
        QVERIFY(!Map()->Searching());
    }

    void hoveringATermHighlightsIt() {
        Load("11100111");
        Open();
        QCOMPARE(Map()->HighlightedTerm(), -1);
        QWidget *terms = Map()->PbTerms->Widget();
        QTest::mouseMove(terms, Center(Map()->TermRowRect(2)));
        QTRY_COMPARE(Map()->HighlightedTerm(), 2);
        // The keyboard: focus the list and step down.
        QTest::mouseMove(terms, QPoint(terms->width() - 2, terms->height() - 2));
        QTRY_COMPARE(Map()->HighlightedTerm(), -1);
        terms->setFocus();
        QTest::keyClick(terms, Qt::Key_Down);
        QCOMPARE(Map()->HighlightedTerm(), 1);
    }

    void savesWhatTheScreenShows() {
        Load("01010111");
        Open();
        QTemporaryDir dir;
        const QString svg = dir.filePath("map.svg"), png = dir.filePath("map.PNG");
        QVERIFY(Map()->SaveMap(svg.toStdString()));
        QVERIFY(Map()->SaveMap(png.toStdString()));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("<svg"));
        QVERIFY(text.contains("Karnaugh map"));
        const QImage image(png, "PNG");
        QCOMPARE(image.size(), MapBox()->size() * 2);
        // The picture and the screen agree, pixel for pixel at the same scale.
        const QImage screen = MapBox()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage saved = image.scaled(MapBox()->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
        const QPoint cell = Center(Map()->CellRect(1)) + QPoint(0, Map()->CellRect(1).Height() / 2 - 4);
        QCOMPARE(saved.pixelColor(cell).name(), screen.pixelColor(cell).name());

        QVERIFY(!Map()->SaveMap(dir.filePath("no/such/folder/map.png").toStdString()));
        QVERIFY(!Map()->SaveMap(dir.filePath("no/such/folder/map.svg").toStdString()));
        QVERIFY(static_cast<QLabel *>(Map()->LblStatus->Widget())->text().startsWith("Could not write"));
    }

    void followsAPaletteChange() {
        Open();
        const QPoint inside = Center(Map()->CellRect(0)) + QPoint(-Map()->CellRect(0).Width() / 2 + 6, 0);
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

    void mapScalesWithTheWindow() {
        Open();
        SetNumVars(8);
        const int before = Map()->CellRect(0).Width();
        QVERIFY2(before >= 28, "readable at 8 variables at the default size");
        Map()->Widget()->resize(Map()->Widget()->width() + 400, Map()->Widget()->height() + 300);
        QTRY_VERIFY(Map()->CellRect(0).Width() > before);
    }
};

QTEST_MAIN(KarnaughTest)
#include "KarnaughTest.moc"
