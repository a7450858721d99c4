#pragma once

#include "WindowLinks.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace windows {

// The main window's file dialogs, the chooser of a file's output and the
// files dropped on it. The owner takes drops through this object's event
// filter, so the window's own code needs none.
class FileDialogs : public QObject, public TFileDialogsLink {
    Q_OBJECT

public:
    FileDialogs(QWidget *owner, std::function<void(const std::string &)> onDrop);

    std::string AskOpenName() override;
    std::string AskSaveName(const std::string &current) override;
    int AskOutput(const std::string &fileName, const std::vector<std::string> &names) override;

    // The filters of the dialogs, in their order.
    static QStringList openFilters();
    static QStringList saveFilters();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_owner;
    std::function<void(const std::string &)> m_onDrop;
};

}  // namespace windows
