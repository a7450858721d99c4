#pragma once

#include "WindowLinks.h"

#include <QWidget>

#include <functional>

class QPushButton;
class QTextBrowser;

namespace windows {

// The program's own help page, in the user's language: what each button
// gives, every command with its keys, what "minimal" means and the
// don't-care marks. Its About button shows the version and the licence.
class HelpWindow : public QWidget, public THelpWindowLink {
    Q_OBJECT

public:
    HelpWindow(QWidget *owner, std::function<void()> onAbout);

    void Open() override;

    QTextBrowser *page() const { return m_page; }
    QPushButton *aboutButton() const { return m_about; }
    // The page as HTML, built from the translated texts.
    static QString pageHtml();

private:
    QTextBrowser *m_page;
    QPushButton *m_about;
    bool m_placed = false;
};

}  // namespace windows
