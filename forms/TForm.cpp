/*
 * Builds a window from controls and menus that it owns. A derived constructor adds them and then
 * calls Loaded, which links the tab order, fits the captions and runs OnCreate; Show then places
 * and shows the window. Controls without a font of their own follow the form's, so a change of it
 * fits the captions again.
 */
#include "TForm.h"

#include "FontMapping.h"
#include "TControl.h"
#include "TMenu.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>

#include <algorithm>


namespace forms {

TForm::TForm() : FWidget(std::make_unique<QWidget>()) {
    FWidget->setFont(ToQFont(TFont{}));
    // The controls sit where the form places them, in any language; a
    // right-to-left one must not reorder the expressions and rows, which
    // read left to right everywhere.
    FWidget->setLayoutDirection(Qt::LeftToRight);
}

// The controls go first: the widget deletes their Qt widgets, its children.
TForm::~TForm() {
    FMenus.clear();
    FControls.clear();
    FWidget.reset();
}

void TForm::SetCaption(const std::string &Caption) {
    FWidget->setWindowTitle(QString::fromStdString(Caption));
}

void TForm::SetClientSize(int Width, int Height) { FWidget->setFixedSize(Width, Height); }

void TForm::SetPosition(TPosition Position) { FPosition = Position; }

void TForm::SetFont(const TFont &Font) {
    FWidget->setFont(ToQFont(Font));
    FitCaptions();
}

void TForm::SetIcon(const std::string &ThemeName) {
    const QString name = QString::fromStdString(ThemeName);
    QIcon icon = QIcon::fromTheme(name);
    if (icon.isNull()) {
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            const QString file = QString(":/icons/%1-%2.png").arg(name).arg(size);
            if (QFile::exists(file))
                icon.addFile(file, QSize(size, size));
        }
    }
    FWidget->setWindowIcon(icon);
}

void TForm::AddControl(TControl *Control) { FControls.emplace_back(Control); }

void TForm::AddMenu(TPopupMenu *Menu) { FMenus.emplace_back(Menu); }

void TForm::SetPopupMenu(TPopupMenu *Menu) {
    FWidget->setContextMenuPolicy(Menu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    // Drops the link to an earlier menu; otherwise one right click would open both.
    QObject::disconnect(FWidget.get(), &QWidget::customContextMenuRequested, nullptr, nullptr);
    if (Menu) {
        QObject::connect(FWidget.get(), &QWidget::customContextMenuRequested, [this, Menu](const QPoint &at) {
            const QPoint screen = FWidget->mapToGlobal(at);
            Menu->Popup(screen.x(), screen.y());
        });
    }
}

void TForm::Loaded() {
    ApplyTabOrder();
    FitCaptions();
    // Runs last, so that the handler finds the controls linked and fitted.
    if (OnCreate)
        OnCreate();
}

void TForm::FitCaptions() {
    for (const auto &control : FControls)
        control->FitCaption();
}

void TForm::ApplyTabOrder() {
    std::vector<TControl *> order;
    for (const auto &control : FControls) {
        // A control whose order was never set has -1 and takes no part in the chain.
        if (control->TabOrder() >= 0)
            order.push_back(control.get());
    }
    // Controls with equal numbers keep the order in which they were added.
    std::stable_sort(order.begin(), order.end(),
                     [](TControl *a, TControl *b) { return a->TabOrder() < b->TabOrder(); });
    // Orders 2, 0, 1 are now 0, 1, 2 and are linked as the pairs 0-1 and 1-2. With fewer than two
    // controls there is nothing to link.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
}

void TForm::Show() {
    if (FPosition == TPosition::poScreenCenter) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // For a screen area of 1920 by 1040 at the origin and a window of 400 by 300, this is
            // (959, 519) minus (199, 149), so the window goes to (760, 370).
            FWidget->move(area.center() - FWidget->rect().center());
        }
    }
    FWidget->show();
}

}  // namespace forms
