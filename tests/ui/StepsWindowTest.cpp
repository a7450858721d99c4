// Drives the Steps window through its real widgets, with the main window
// and the map beside it, on Qt's offscreen platform.
#include "MapWindow.h"
#include "StepsWindow.h"
#include "TApplication.h"
#include "WindowProbe.h"
#include "WorkingReport.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

using probe::Press;

namespace {

void Load(const char *cells) {
    for (int row = 0; cells[row]; ++row)
        core::CellOfMark(cells[row], core::Table[row]);
}

// Four variables with three minimal sums of products, of 5 terms each.
constexpr const char *ThreeSolutions = "1110111011010011";

}  // namespace

class StepsWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrmBoolean> form;

    windows::StepsWindow *Steps() const { return dynamic_cast<windows::StepsWindow *>(form->StepsWindow()); }
    windows::MapWindow *Map() const { return dynamic_cast<windows::MapWindow *>(form->KarnaughMap()); }

    QString Description() const {
        return QAccessible::queryAccessibleInterface(form->MemoResult->Widget())->text(QAccessible::Description);
    }

    void Keys(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }

    void SetNumVars(int n) {
        while (form->NumVars() < n)
            Press(form->Button1);
        while (form->NumVars() > n)
            Press(form->Button2);
    }

    // Ctrl+T in the main window, then the working built.
    void Open() {
        Keys(form->Widget(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(Steps());
        QVERIFY(QTest::qWaitForWindowExposed(Steps()));
        QTRY_VERIFY_WITH_TIMEOUT(!Steps()->building(), 20000);
    }

    // The minimal sum of products of ThreeSolutions in the box, the map open
    // on it, and the Steps window on the solutions.
    void OpenOnThreeSolutions() {
        Load(ThreeSolutions);
        SetNumVars(4);
        Keys(form->Widget(), Qt::Key_M, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!form->Searching(), 20000);
        Keys(form->Widget(), Qt::Key_K, Qt::ControlModifier);
        QVERIFY(Map());
        QTRY_VERIFY_WITH_TIMEOUT(!Map()->searching(), 20000);
        Open();
        QCOMPARE(Steps()->solutionsModel()->rowCount(), 3);
        QVERIFY(Steps()->sectionOpen(Steps()->solutionsPage()));
    }

    // The terms of the solution the Steps window lists at Index.
    std::vector<core::TTerm> SolutionTerms(int index) const {
        const core::TWorking &w = *Steps()->working();
        std::vector<core::TTerm> terms;
        for (int p : w.Minimal.Solutions[static_cast<std::size_t>(index)])
            terms.push_back(w.Primes[static_cast<std::size_t>(p)].Term);
        return terms;
    }

    void ExpectShown(int index) {
        const QString expression = Steps()->solutionsModel()->text(index, 1);
        QCOMPARE(probe::Memo(*form), expression);
        const QString said = QString("solution %1 of 3").arg(index + 1);
        QVERIFY2(Description().endsWith(said), qPrintable(Description()));
        QVERIFY2(form->MemoResult->Widget()->toolTip().contains(said), qPrintable(form->MemoResult->Widget()->toolTip()));
        QCOMPARE(Map()->loopTerms(), SolutionTerms(index));
        QCOMPARE(Map()->expressionText(), expression);
        QCOMPARE(Steps()->solutionsView()->currentIndex().row(), index);
    }

private slots:
    void init() { QVERIFY(probe::ShowActive(form)); }
    void cleanup() { form.reset(); }

    // Ctrl+T opens the window on the form and kind of the result shown.
    void opensOnTheShownResult_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("productOfSums");
        QTest::addColumn<bool>("minimal");
        QTest::newRow("no result: the buttons' sum of products") << "" << false << false;
        QTest::newRow("ab+cd") << "ab+cd" << false << false;
        QTest::newRow("(a+b)(c+d)") << "(a+b)(c+d)" << true << false;
        QTest::newRow("Ctrl+M") << "Ctrl+M" << false << true;
        QTest::newRow("Ctrl+Shift+M") << "Ctrl+Shift+M" << true << true;
    }
    void opensOnTheShownResult() {
        QFETCH(QString, command);
        QFETCH(bool, productOfSums);
        QFETCH(bool, minimal);
        Load("11100111");  // a cycle: the greedy pass keeps four pairs, three suffice
        if (command == "ab+cd")
            Press(form->ButtonGo);
        else if (command == "(a+b)(c+d)")
            Press(form->Button3);
        else if (command.startsWith("Ctrl"))
            Keys(form->Widget(), Qt::Key_M,
                 command == "Ctrl+M" ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!form->Searching(), 20000);
        Open();
        QCOMPARE(Steps()->kind().Form == core::TResultForm::rfProductOfSums, productOfSums);
        QCOMPARE(Steps()->kind().Minimal, minimal);
        const core::TWorking &w = *Steps()->working();
        QCOMPARE(w.Kind == core::TWorkingKind::wkMinimal, minimal);
        QCOMPARE(w.Form == core::TResultForm::rfProductOfSums, productOfSums);
        if (!command.isEmpty())
            QCOMPARE(QString::fromStdString(w.ResultText), probe::Memo(*form));
        QCOMPARE(Steps()->expressionLine()->text(), QString::fromStdString(w.ResultText));
        // The sections a reader goes through, the minimal ones only for the minimum.
        for (QWidget *page : {Steps()->reductionsPage(), Steps()->corePage(), Steps()->solutionsPage()})
            QCOMPARE(Steps()->sectionShown(page), minimal);
        QCOMPARE(Steps()->sectionShown(Steps()->trialsPage()), !minimal);
        QCOMPARE(Steps()->cellsModel()->rowCount(), productOfSums ? 2 : 6);  // the 0 cells or the 1 cells
    }

    // An edit of the table reaches the window, built off its thread at 6
    // variables and more; the combination table is left out beyond 6.
    void followsEdits_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("minimal");
        QTest::newRow("3 variables, greedy, on the window's thread") << 3 << false;
        QTest::newRow("6 variables, minimal") << 6 << true;
        QTest::newRow("8 variables, minimal") << 8 << true;
    }
    void followsEdits() {
        QFETCH(int, n);
        QFETCH(bool, minimal);
        Load("01010111");
        SetNumVars(n);
        if (minimal) {
            Keys(form->Widget(), Qt::Key_M, Qt::ControlModifier);
            QTRY_VERIFY_WITH_TIMEOUT(!form->Searching(), 20000);
        }
        Open();
        const int before = Steps()->cellsModel()->rowCount();
        QCOMPARE(Steps()->combinationModel()->rowCount() > 0, n <= 6);
        QCOMPARE(Steps()->combinationNote()->text().contains("is left out beyond"), n > 6);
        // A click on row 0 of the list, a 0, makes it a 1 to cover.
        auto *list = probe::List(*form);
        form->Widget()->activateWindow();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(core::Table[0], core::cvTrue);
        QVERIFY(Steps()->building());
        QVERIFY(Steps()->statusLabel()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!Steps()->building(), 20000);
        QCOMPARE(Steps()->cellsModel()->rowCount(), before + 1);
        QCOMPARE(Steps()->cellsModel()->text(0, 0), QString("0"));
        QCOMPARE(Steps()->working()->Rows.front(), 0);
        QVERIFY(!Steps()->statusLabel()->isVisible());
    }

    // A solution chosen with the mouse shows in the result box, "solution 2
    // of 3" said, and on the map.
    void chosenSolutionShows() {
        OpenOnThreeSolutions();
        QTableView *view = Steps()->solutionsView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(Steps()->solutionsModel()->index(1, 1)).center());
        ExpectShown(1);
        QVERIFY(Description().startsWith("Minimal sum of products: 5 terms"));
    }

    // Ctrl+. and Ctrl+, step through the solutions, held at the ends.
    void nextAndPreviousKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("shown");
        QTest::newRow("next") << ">" << 1;
        QTest::newRow("next, next") << ">>" << 2;
        QTest::newRow("past the last") << ">>>" << 2;
        QTest::newRow("next, previous") << "><" << 0;
        QTest::newRow("next, next, previous") << ">><" << 1;
    }
    void nextAndPreviousKeys() {
        QFETCH(QString, keys);
        QFETCH(int, shown);
        OpenOnThreeSolutions();
        for (QChar key : keys)
            Keys(Steps(), key == '>' ? Qt::Key_Period : Qt::Key_Comma, Qt::ControlModifier);
        ExpectShown(shown);
    }

    // On the screen it is given (a 1024 x 600 one at scale 1 and 2, in
    // English and in Spanish, as ctest runs it): at 8 variables, every
    // section open, the window and its least size are within the screen's
    // room, and the open sections scroll within it.
    void fitsTheScreen() {
        Load("0110100110010110");
        SetNumVars(8);
        Keys(form->Widget(), Qt::Key_M, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!form->Searching(), 20000);
        Open();
        for (QWidget *page : {Steps()->cellsPage(), Steps()->primesPage(), Steps()->combinationPage(),
                              Steps()->chartPage(), Steps()->reductionsPage(), Steps()->corePage(),
                              Steps()->solutionsPage()})
            Steps()->setSectionOpen(page, true);
        QTest::qWait(50);
        const QRect area = Steps()->screen()->availableGeometry();
        QVERIFY2(area.contains(Steps()->geometry()),
                 qPrintable(QString("%1,%2 %3x%4").arg(Steps()->x()).arg(Steps()->y()).arg(Steps()->width()).arg(Steps()->height())));
        QVERIFY(Steps()->minimumSizeHint().width() <= area.width());
        QVERIFY(Steps()->minimumSizeHint().height() <= area.height());
        QVERIFY(Steps()->saveButton()->isVisible());
        QVERIFY(Steps()->rect().contains(Steps()->saveButton()->geometry()));
    }

    // Save report writes the core's report in the format of the name's ending.
    void savesTheReport_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::newRow("text") << "working.txt" << int(core::TReportFormat::rpText);
        QTest::newRow("Markdown") << "working.md" << int(core::TReportFormat::rpMarkdown);
        QTest::newRow("LaTeX") << "working.tex" << int(core::TReportFormat::rpLatex);
        QTest::newRow("HTML") << "working.html" << int(core::TReportFormat::rpHtml);
    }
    void savesTheReport() {
        QFETCH(QString, name);
        QFETCH(int, format);
        Load("01010111");
        Open();
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(Steps()->saveReportTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::string expected =
            core::WriteWorkingReport(*Steps()->working(), static_cast<core::TReportFormat>(format));
        QCOMPARE(file.readAll().toStdString(), expected);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});  // no temporary left beside it
    }
};

int main(int argc, char **argv) {
    forms::TApplication application(argc, argv);  // the language of the system's locale, as at start
    if (!application.Initialize())
        return 1;
    StepsWindowTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "StepsWindowTest.moc"
