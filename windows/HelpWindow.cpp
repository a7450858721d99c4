/*
 * Shows the help page in a text browser, in a window of its own with Close and About buttons.
 * pageHtml() joins translated plain texts into HTML through small helpers that add the tags, and
 * takes the names of key combinations from QKeySequence, so they read as the platform writes them.
 * The constructor builds the page once, in the language installed at that time. Open() can be
 * called again and again: the first call sizes the window, and each one shows it and brings it
 * forward.
 */
#include "HelpWindow.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>

namespace windows {

namespace {

// The result is HTML already, fit for row(), which adds its second text as it is. Escaping matters
// because a key's name can itself be a character such as < or &.
QString keys(const QKeySequence &sequence) { return sequence.toString(QKeySequence::NativeText).toHtmlEscaped(); }

// what is plain text and gets escaped here. keysText goes in as HTML, which lets a caller join
// several keys or use entities, so the caller must escape any plain text in it.
QString row(const QString &what, const QString &keysText) {
    return "<tr><td>" + what.toHtmlEscaped() + "</td><td><b>" + keysText + "</b></td></tr>";
}

// The text is escaped as a whole: a translation holding < or & shows it literally, and no markup
// can be passed through here.
QString paragraph(const QString &text) { return "<p>" + text.toHtmlEscaped() + "</p>"; }

// Both parts are plain text. The result is a list item, so it belongs between the ul tags that
// pageHtml() writes.
QString item(const QString &name, const QString &text) {
    return "<li><b>" + name.toHtmlEscaped() + "</b>: " + text.toHtmlEscaped() + "</li>";
}

}  // namespace

// Qt::Window makes this a separate top-level window although it has a parent. The parent still
// deletes it, and the main window stays usable beside it.
HelpWindow::HelpWindow(QWidget *owner, std::function<void()> onAbout) : QWidget(owner, Qt::Window) {
    setWindowTitle(tr("Boolean Simplifier help"));
    m_page = new QTextBrowser;
    // The browser stays on this page: a click on a link would not load anything in its place.
    m_page->setOpenLinks(false);
    m_page->setHtml(pageHtml());
    m_page->setAccessibleName(tr("Help"));
    // A Close of its own: the standard one's text needs Qt's translations,
    // which a system may lack.
    auto *buttons = new QDialogButtonBox;
    // A button of this role makes the box emit rejected(), which is connected to close() below.
    // Closing only hides the window, so Open() can show it again.
    buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    // An action button triggers neither accepted() nor rejected(), so it needs a connection of its
    // own.
    m_about = buttons->addButton(tr("About..."), QDialogButtonBox::ActionRole);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_page);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    // The callback moves into the lambda and lives as long as the connection. An empty one leaves
    // the button without effect, where calling it would throw.
    connect(m_about, &QPushButton::clicked, this, [onAbout = std::move(onAbout)] {
        if (onAbout)
            onAbout();
    });
    // A plain QWidget, unlike a QDialog, does not close on Escape. The shortcut acts for the whole
    // window, so it works while the page has the focus.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::Open() {
    // Only the first opening sets the size; later ones keep what the user made of it.
    if (!m_placed) {
        m_placed = true;
        // Not larger than the screen's room, a page's width of text.
        const QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen();
        // On a screen with 1280 by 600 free, nine tenths are 1152 by 540, so the window becomes
        // 560 by 540.
        QSize size(560, 620);
        if (screen)
            size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
        // The minimum comes last and wins over the screen's limit, so the buttons are not
        // squeezed.
        resize(size.expandedTo(minimumSizeHint()));
    }
    show();
    // show() does nothing for a window already visible; these two calls bring one forward that
    // lies behind others and give it the keyboard.
    raise();
    activateWindow();
}

// Static, so the page can be built without a window. Each call builds it anew with the
// translations installed at that moment.
QString HelpWindow::pageHtml() {
    QString html = "<h2>" + tr("Boolean Simplifier").toHtmlEscaped() + "</h2>";
    html += paragraph(tr("Set the number of variables, give each row of the truth table its output, 0, 1 or a "
                         "don't-care, and ask for a simplified expression: a sum of products, or a product of sums."));

    // Opens the list that the item() calls fill; it is closed by hand after the last of them.
    html += "<h3>" + tr("What each button gives").toHtmlEscaped() + "</h3><ul>";
    html += item(tr("The arrows"), tr("one variable more or fewer, from 1 to 8; every row keeps its output, and rows "
                                      "hidden by fewer variables come back with more."));
    // Names given as literals are not translated and read the same in every language. The key is
    // filled in after the translation, so a translator may move %1 within the sentence.
    html += item(QStringLiteral("ab+cd"),
                 tr("a sum of products, found fast: every prime implicant, then the redundant ones dropped one by "
                    "one. It can have more terms than the minimum; %1 gives the minimal sum of products.")
                     .arg(keys(QKeySequence(Qt::CTRL | Qt::Key_M))));
    html += item(QStringLiteral("(a+b)(c+d)"),
                 tr("a product of sums, found the same fast way, with the same caveat; %1 gives the minimal "
                    "product of sums.")
                     .arg(keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M))));
    html += item(QStringLiteral("Inv tab"), tr("swaps 0 and 1 in every row; don't-cares stay."));
    html += item(QStringLiteral("Clr tab"), tr("sets every row to 0."));
    html += item(tr("The table"), tr("a left click on a row toggles its output between 0 and 1; a right click steps "
                                     "it through 0, 1 and ?."));
    html += item(tr("The result box"),
                 tr("shows the last result, a / before a complemented variable. When the table changes it keeps "
                    "its text, and its tooltip says that it is the result of an earlier table; undoing back to that "
                    "table makes it current again. Its menu copies the result as plain text, Unicode, LaTeX, C or "
                    "Python, or as a Verilog module or a VHDL entity."));
    html += "</ul>";

    // Opens the table for the row() calls. The keys are written out here and not asked from the
    // commands, so a command whose key changes needs its row changed too.
    html += "<h3>" + tr("Commands and their keys").toHtmlEscaped() + "</h3><table cellspacing=\"6\">";
    html += row(tr("Undo"), keys(QKeySequence(Qt::CTRL | Qt::Key_Z)));
    // row() does not escape its second text, so the translated word between the two keys is
    // escaped here.
    html += row(tr("Redo"), keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)) + " " + tr("or").toHtmlEscaped() +
                                " " + keys(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    html += row(tr("Copy the outputs as one line"), keys(QKeySequence(Qt::CTRL | Qt::Key_C)));
    html += row(tr("Copy the table, for a spreadsheet"), keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)));
    html += row(tr("Paste a table"), keys(QKeySequence(Qt::CTRL | Qt::Key_V)));
    html += row(tr("Open a table from a file (.txt, .csv, .pla), or drop the file on the window"),
                keys(QKeySequence(Qt::CTRL | Qt::Key_O)));
    html += row(tr("Save the table to its file"), keys(QKeySequence(Qt::CTRL | Qt::Key_S)));
    html += row(tr("Save the table under another name"), keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    html += row(tr("Minimal sum of products"), keys(QKeySequence(Qt::CTRL | Qt::Key_M)));
    html += row(tr("Minimal product of sums"), keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)));
    html += row(tr("Karnaugh map"), keys(QKeySequence(Qt::CTRL | Qt::Key_K)));
    html += row(tr("Set the table from a function typed or pasted in any form"), keys(QKeySequence(Qt::CTRL | Qt::Key_E)));
    html += row(tr("Check an answer against the table"), keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)));
    html += row(tr("Steps: how the result is found"), keys(QKeySequence(Qt::CTRL | Qt::Key_T)));
    html += row(tr("Next minimal solution, in the Steps window"), keys(QKeySequence(Qt::CTRL | Qt::Key_Period)));
    html += row(tr("Previous minimal solution, in the Steps window"), keys(QKeySequence(Qt::CTRL | Qt::Key_Comma)));
    html += row(tr("This help"), keys(QKeySequence(Qt::Key_F1)));
    // These are characters typed on a row, not shortcuts, so they are written directly as HTML.
    // Non-breaking spaces keep them apart, since a browser folds plain spaces into one.
    html += row(tr("Set the selected row's output and go to the next row"),
                "0 &nbsp; 1 &nbsp; ? &nbsp; x &nbsp; X &nbsp; -");
    html += row(tr("Step the selected row's output through 0, 1 and ?"), keys(QKeySequence(Qt::Key_Space)));
    // A mouse action stands in the keys' column, so this translated text too is escaped by the
    // caller.
    html += row(tr("Open the menu"), tr("a right click beside the controls, or on the result box").toHtmlEscaped());
    html += "</table>";
    // paragraph() escapes the filled text as a whole, so the key's name goes in as plain text.
    html += paragraph(tr("In the Karnaugh map window the arrow keys move the focused cell, across sub-maps too, and "
                         "the same keys set it; a click on a cell does what a click on its row does. Undo, redo and "
                         "paste work there as in the main window, and %1 closes it.")
                          .arg(QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText)));
    // Both places are filled by one arg() call: %1 is the period key for the next solution, %2 the
    // comma key for the previous one.
    html += paragraph(tr("The Steps window shows how the result is found, section by section: the cells to cover, "
                         "the prime implicants and (up to 6 variables) the combination table they come from, the "
                         "prime chart with its essential primes, then the greedy pass or, for a minimal result, the "
                         "reductions, the cyclic core and every minimal solution. Choosing a solution shows it in "
                         "the result box and on the map; %1 and %2 show the next and the previous one. It can save "
                         "or copy the working as a report, in English, as plain text, Markdown, LaTeX or HTML.")
                          .arg(QKeySequence(Qt::CTRL | Qt::Key_Period).toString(QKeySequence::NativeText),
                               QKeySequence(Qt::CTRL | Qt::Key_Comma).toString(QKeySequence::NativeText)));

    // The text states the order of the cost, terms before literals, and what happens when a search
    // runs out of steps, so a change of either has to be carried here.
    html += "<h3>" + tr("What \"minimal\" means").toHtmlEscaped() + "</h3>";
    html += paragraph(tr("A minimal result has the fewest terms, and among those the fewest literals, of all the "
                         "sums of prime implicants (or products of sums) that give the table's outputs. The program "
                         "proves it by a search that runs beside the window: while it runs the result box says how "
                         "far it got, and when it ends its tooltip tells the cost and how many minimal solutions "
                         "there are. A search that runs out of steps shows its best cover as not proven, with the "
                         "fewest terms it proved necessary; an edit of the table stops it."));

    html += "<h3>" + tr("Don't-cares").toHtmlEscaped() + "</h3>";
    html += paragraph(tr("A don't-care, shown as ?, is a row whose output does not matter: a result may give it 0 "
                         "or 1, whichever makes the expression shorter. Type ?, x, X or - on a row, or step it there "
                         "with a right click or Space; a pasted table may use the same marks."));
    return html;
}

}  // namespace windows
