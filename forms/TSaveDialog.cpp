#include "TSaveDialog.h"

#include "TForm.h"

#include <QFileDialog>

namespace forms {

bool TSaveDialog::Execute(TForm &Owner) {
    const QString chosen = QFileDialog::getSaveFileName(Owner.Widget(), QString::fromStdString(Title),
                                                        QString::fromStdString(FileName),
                                                        QString::fromStdString(Filter));
    if (chosen.isEmpty())
        return false;
    FileName = chosen.toStdString();
    return true;
}

}  // namespace forms
