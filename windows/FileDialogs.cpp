/*
 * Asks the user for a table's file name to open or save, or for one of a file's outputs, and hands
 * files dropped on the owner window to a callback. Each question runs a modal dialog and returns
 * its answer, an empty name or -1 standing for a cancelled one. Names are QString in here and
 * leave as byte strings in the system's file name encoding. The constructor installs the object as
 * the owner's event filter, so accepted drops never reach the owner's own handlers.
 */
#include "FileDialogs.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace windows {

namespace {

// The first local file of a drag, or "" when it carries none.
QString droppedFile(const QMimeData *data) {
    if (!data || !data->hasUrls())
        return {};
    // URLs that are not local are passed over: a web link followed by a local file gives the file.
    // Local files after the first are ignored.
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

// A file name as the system's calls take it.
std::string systemName(const QString &name) { return QFile::encodeName(name).toStdString(); }

}  // namespace

FileDialogs::FileDialogs(QWidget *owner, std::function<void(const std::string &)> onDrop)
    : m_owner(owner), m_onDrop(std::move(onDrop)) {
    // Without this the owner gets no drag events, and the filter would have none to see.
    m_owner->setAcceptDrops(true);
    m_owner->installEventFilter(this);
}

QStringList FileDialogs::openFilters() {
    return {tr("Tables (*.txt *.csv *.pla)"), tr("Text (*.txt)"), tr("CSV table (*.csv)"), tr("PLA file (*.pla)"),
            tr("All files (*)")};
}

// The order counts: AskSaveName() takes place 1 as CSV and place 2 as PLA, both when it preselects
// a filter and when it adds an ending.
QStringList FileDialogs::saveFilters() { return {tr("Text (*.txt)"), tr("CSV table (*.csv)"), tr("PLA file (*.pla)")}; }

std::string FileDialogs::AskOpenName() {
    QFileDialog dialog(m_owner, tr("Open a table"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(openFilters());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return systemName(dialog.selectedFiles().front());
}

// A name without an ending gets the one of the type chosen; any other name
// is kept, and its ending decides the form.
std::string FileDialogs::AskSaveName(const std::string &current) {
    QFileDialog dialog(m_owner, tr("Save the table"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters = saveFilters();
    dialog.setNameFilters(filters);
    const QString currentName = QFile::decodeName(current.c_str());
    // Only the part after the last dot, in lower case, so "T.CSV" selects the CSV filter too.
    const QString ending = QFileInfo(currentName).suffix().toLower();
    if (ending == QLatin1String("csv"))
        dialog.selectNameFilter(filters[1]);
    else if (ending == QLatin1String("pla"))
        dialog.selectNameFilter(filters[2]);
    dialog.selectFile(current.empty() ? tr("table") : currentName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString name = dialog.selectedFiles().front();
    if (QFileInfo(name).suffix().isEmpty()) {
        const int type = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
        name += type == 1 ? QStringLiteral(".csv") : type == 2 ? QStringLiteral(".pla") : QStringLiteral(".txt");
    }
    return systemName(name);
}

// The list is filled in the order of names, so the row chosen is the index of the output; -1 means
// cancelled.
int FileDialogs::AskOutput(const std::string &fileName, const std::vector<std::string> &names) {
    QDialog dialog(m_owner);
    dialog.setObjectName(QStringLiteral("outputChooser"));
    dialog.setWindowTitle(tr("Choose an output"));
    auto *label = new QLabel(tr("%1 has %n outputs. The table holds one: which should it show?", nullptr,
                                static_cast<int>(names.size()))
                                 .arg(QFileInfo(QFile::decodeName(fileName.c_str())).fileName()));
    label->setWordWrap(true);
    auto *list = new QListWidget;
    list->setObjectName(QStringLiteral("outputList"));
    for (const std::string &name : names)
        list->addItem(QString::fromStdString(name));
    // Enter pressed at once then gives output 0.
    list->setCurrentRow(0);
    list->setAccessibleName(tr("Outputs"));
    label->setBuddy(list);
    // Buttons of its own, as the help window's: the standard ones' texts
    // need Qt's translations, which a system may lack.
    auto *buttons = new QDialogButtonBox;
    buttons->addButton(tr("Open"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    return list->currentRow();
}

bool FileDialogs::eventFilter(QObject *watched, QEvent *event) {
    // Returning false lets an event go on to the watched object as if there were no filter.
    if (watched != m_owner)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        // Drag enter and drag move events both derive from QDropEvent, so one cast serves both. A
        // drag without a local file is left to the owner's default handling.
        if (droppedFile(drag->mimeData()).isEmpty())
            return false;
        // Without this acceptance no Drop event would follow.
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        // The path is copied out now, because the drag's data may be gone when the queued call
        // runs.
        const QString file = droppedFile(drop->mimeData());
        if (file.isEmpty())
            return false;
        drop->acceptProposedAction();
        // Opened after the drop has ended: the file's messages and dialogs
        // wait for the user, and the drag's source must not wait with them.
        QMetaObject::invokeMethod(
            this, [this, name = systemName(file)] { m_onDrop(name); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace windows
