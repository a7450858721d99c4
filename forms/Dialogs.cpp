#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QWidget>

namespace forms {

void MessageDlg(const std::string &Msg, TMsgDlgType DlgType, const std::string &Caption) {
    QWidget *window = QApplication::activeWindow();
    const QMessageBox::Icon icon = DlgType == TMsgDlgType::mtError     ? QMessageBox::Critical
                                   : DlgType == TMsgDlgType::mtWarning ? QMessageBox::Warning
                                                                       : QMessageBox::Information;
    QString title = QString::fromStdString(Caption);
    if (title.isEmpty() && window)
        title = window->windowTitle();
    QMessageBox box(icon, title, QString::fromStdString(Msg), QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);  // the message may quote pasted text
    box.exec();
}

}  // namespace forms
