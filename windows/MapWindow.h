#pragma once

#include "MapPainter.h"
#include "MinimalSearch.h"
#include "WindowLinks.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace windows {

class MapPicture;
class MapView;
class TermListModel;

// The Karnaugh map window: the truth table as a map of 1 to 8 variables,
// its cells editable, with the terms of a result drawn on it as loops and
// listed beside it. Its edits, undo, redo and paste go to the main window,
// its host, which changes the table and tells it so.
class MapWindow : public QWidget, public TMapWindowLink {
    Q_OBJECT

public:
    enum class PictureType { Svg, Png };

    MapWindow(QWidget *owner, TMapHost &host);
    ~MapWindow() override;

    void Open(const std::optional<TResultKind> &kind) override;
    void TableChanged(int numVars) override;
    void ShowCover(const TResultKind &kind, const std::vector<core::TTerm> &terms) override;

    // Writes the picture Copy and Save give to the file as the type asks,
    // and says so below the map; a failure is said in a message with Qt's
    // reason. False when it failed.
    bool saveTo(const QString &fileName, PictureType type);
    std::unique_ptr<MapPicture> picture() const;

    // What the window shows, for the tests and the benchmark.
    int numVars() const { return m_scene.numVars; }
    const std::vector<core::TTerm> &loopTerms() const { return m_scene.loops; }
    QString expressionText() const { return m_expression; }
    QString costText() const { return m_costText; }
    QString statusText() const;
    bool searching() const { return m_search.Running() || m_searchPending; }
    int focusedRow() const;
    int highlightedTerm() const { return m_scene.highlighted; }
    QRect cellRect(int row) const;      // in the map view's coordinates
    QRect termRowRect(int term) const;  // in the term list's viewport
    MapView *mapView() const { return m_view; }
    QScrollArea *mapArea() const { return m_mapArea; }
    QComboBox *formBox() const { return m_formBox; }
    QComboBox *resultBox() const { return m_resultBox; }
    QCheckBox *rowNumbersBox() const { return m_rowNumbers; }
    QPushButton *copyButton() const { return m_copyButton; }
    QPushButton *saveButton() const { return m_saveButton; }
    QPlainTextEdit *expressionBox() const { return m_expressionBox; }
    QLabel *costLabel() const { return m_costLabel; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QListView *termList() const { return m_termList; }
    TMinimalSearch &search() { return m_search; }

public slots:
    void copy();
    void save();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void recompute();    // the table or the form changed
    void chooseLoops();  // which result the map draws
    void showResult();
    void restartSearch();  // the minimum of the table as it is now, off this thread
    void startPendingSearch();
    void searchProgressed();
    void searchFinished(const core::TMinimalResult &result);
    void setHoverTerm(int term);
    void highlightChanged();
    void setStatus(const QString &status);
    void placeBesideOwner();
    void fitCostRoom();
    std::vector<core::TTerm> withConstantLoop(std::vector<core::TTerm> terms) const;
    bool productOfSums() const;
    bool minimalChosen() const;
    QString costOf(const std::vector<core::TTerm> &terms) const;
    QString captionCost() const;

    TMapHost &m_host;
    MapScene m_scene;
    std::unique_ptr<core::TGreedyCover> m_greedyCover;
    std::vector<core::TTerm> m_greedy;  // the result as the buttons give it, for the form chosen
    TMinimalSearch m_search;            // the minimum of the table as it is now
    bool m_searchPending = false;       // it starts once the events queued now are handled
    bool m_minimalKnown = false;        // m_minimal holds a cover, final or the best so far
    bool m_minimalProven = false;
    int m_minimalBound = 0;
    std::vector<core::TTerm> m_minimal;
    std::optional<std::vector<core::TTerm>> m_chosen;  // a minimal solution chosen elsewhere, drawn for the minimal result
    int m_hoverTerm = -1;
    bool m_placed = false;  // placed beside the main window once
    QString m_expression, m_costText, m_actionStatus;

    QComboBox *m_formBox;
    QComboBox *m_resultBox;
    QCheckBox *m_rowNumbers;
    QLabel *m_statusLabel;
    QScrollArea *m_mapArea;
    MapView *m_view;
    QPlainTextEdit *m_expressionBox;
    QLabel *m_costLabel;
    QListView *m_termList;
    TermListModel *m_terms;
    QPushButton *m_copyButton;
    QPushButton *m_saveButton;
};

}  // namespace windows
