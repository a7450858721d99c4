#pragma once

#include "StepsModels.h"
#include "TruthTable.h"
#include "WindowLinks.h"
#include "Working.h"
#include "WorkingReport.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;
class QTreeView;

namespace windows {

// The Steps window: how the result of the table as it is now is found
// (core/Working.h), section by section as tables, each section a page of a
// tool box. It follows every change of the table; a working that can take
// long (the minimal kind, or 6 variables and more) is built off the
// window's thread, and one made stale by a newer change is dropped. For
// the minimal kind it lists every minimal solution: choosing one shows it
// in the main window, its host.
class StepsWindow : public QWidget, public TStepsWindowLink {
    Q_OBJECT

public:
    StepsWindow(QWidget *owner, TStepsHost &host);
    ~StepsWindow() override;  // a running build is cancelled and waited for

    void Open(const std::optional<TResultKind> &kind) override;
    void TableChanged(int numVars) override;

    // The report of the working shown, as core::WriteWorkingReport writes it.
    std::string report(core::TReportFormat format) const;
    // Writes the report to the file in the format its ending names (.txt,
    // .md, .tex, .html; text for another), through a temporary file beside
    // it renamed over it; a failure is said in a message. False when it failed.
    bool saveReportTo(const QString &fileName);
    void copyReport(core::TReportFormat format);

    // The next or the previous minimal solution, shown in the main window.
    void nextSolution();
    void previousSolution();

    // What the window shows, for the tests and the benchmark.
    bool building() const;  // a working is being built, or waits to be
    const core::TWorking *working() const { return m_working.get(); }
    TResultKind kind() const;
    // The sections: each page folds under its header; shown are those of the kind.
    QWidget *cellsPage() const { return m_cellsPage; }
    QWidget *primesPage() const { return m_primesPage; }
    QWidget *combinationPage() const { return m_combinationPage; }
    QWidget *chartPage() const { return m_chartPage; }
    QWidget *trialsPage() const { return m_trialsPage; }
    QWidget *reductionsPage() const { return m_reductionsPage; }
    QWidget *corePage() const { return m_corePage; }
    QWidget *solutionsPage() const { return m_solutionsPage; }
    bool sectionShown(const QWidget *page) const;
    bool sectionOpen(const QWidget *page) const;
    void setSectionOpen(QWidget *page, bool open);
    QToolButton *sectionHeader(const QWidget *page) const;
    StepsTableModel *cellsModel() const { return m_cells; }
    StepsTableModel *primesModel() const { return m_primes; }
    StepsTableModel *trialsModel() const { return m_trials; }
    StepsTableModel *reductionsModel() const { return m_reductions; }
    StepsTableModel *solutionsModel() const { return m_solutions; }
    PrimeChartModel *chartModel() const { return m_chart; }
    QStandardItemModel *combinationModel() const { return m_combination; }
    QTableView *solutionsView() const { return m_solutionsView; }
    QTableView *chartView() const { return m_chartView; }
    QLabel *resultLabel() const { return m_resultLabel; }
    QLineEdit *expressionLine() const { return m_expressionLine; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QLabel *combinationNote() const { return m_combinationNote; }
    QPlainTextEdit *coreText() const { return m_coreText; }
    QComboBox *formBox() const { return m_formBox; }
    QComboBox *kindBox() const { return m_kindBox; }
    QPushButton *saveButton() const { return m_saveButton; }
    QPushButton *copyButton() const { return m_copyButton; }

public slots:
    void saveReport();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Run;
    struct Section {
        QToolButton *header;
        QWidget *page;
        bool shown = true;  // of the kind shown
    };
    const Section *sectionOf(const QWidget *page) const;
    void setSectionTitle(QWidget *page, const QString &title);
    void scheduleBuild();
    void build();
    void stopRuns();
    void runFinished(Run *run);
    void showWorking(std::shared_ptr<const core::TWorking> working);
    void showCells(const core::TWorking &w);
    void showPrimes(const core::TWorking &w);
    void showCombination(const core::TWorking &w);
    void showChart(const core::TWorking &w);
    void showTrials(const core::TWorking &w);
    void showMinimal(const core::TWorking &w);
    void setPages(bool minimal);
    void setBusy(bool busy);
    void chooseSolution(int index);
    void stepSolution(int by);
    QString primeText(int prime) const;
    QString expressionOf(const std::vector<int> &primes) const;

    TStepsHost &m_host;
    std::array<std::uint8_t, core::TableSize> m_cellsNow{};
    int m_numVars = 3;
    bool m_dirty = true;            // the working shown is not of the table and choice as they are now
    bool m_pending = false;         // a build starts once the events queued now are handled
    bool m_placed = false;
    bool m_quiet = false;           // a selection made by the window itself, not the user
    unsigned m_generation = 0;      // of the newest build; an older one is stale
    std::unique_ptr<Run> m_run;     // the build off the thread, if any
    std::vector<std::unique_ptr<Run>> m_stale;  // cancelled, left to end on their threads
    std::vector<std::unique_ptr<Run>> m_done;   // stale ones that ended, deleted at the next build
    std::shared_ptr<const core::TWorking> m_working;

    QComboBox *m_formBox;
    QComboBox *m_kindBox;
    QLabel *m_resultLabel;
    QLineEdit *m_expressionLine;
    QLabel *m_statusLabel;
    QProgressBar *m_busy;
    QWidget *m_sections;
    std::vector<Section> m_sectionList;
    QWidget *m_cellsPage, *m_primesPage, *m_combinationPage, *m_chartPage, *m_trialsPage, *m_reductionsPage,
        *m_corePage, *m_solutionsPage;
    StepsTableModel *m_cells, *m_primes, *m_trials, *m_reductions, *m_solutions;
    PrimeChartModel *m_chart;
    QStandardItemModel *m_combination;
    QTableView *m_solutionsView, *m_chartView;
    QTreeView *m_combinationView;
    QLabel *m_combinationNote, *m_essentialsLabel;
    QPlainTextEdit *m_coreText;
    QPushButton *m_previousButton, *m_nextButton, *m_saveButton, *m_copyButton;
};

}  // namespace windows
