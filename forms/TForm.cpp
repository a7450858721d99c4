#include "TForm.h"

#include "FontMapping.h"
#include "TControl.h"
#include "TMenu.h"

#include <QFile>
#include <QGuiApplication>
#include <QEvent>
#include <QIcon>
#include <QKeySequence>
#include <QPoint>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

namespace forms {

namespace {

// Runs the form's OnResize and OnHide as its window changes.
class ResizeWatch : public QObject {
public:
    ResizeWatch(QObject *parent, TForm *form) : QObject(parent), form(form) {}
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Resize && form->OnResize)
            form->OnResize();
        else if (event->type() == QEvent::Hide && form->OnHide)
            form->OnHide();
        return false;
    }
    TForm *form;
};

}  // namespace

TForm::TForm() : FWidget(std::make_unique<QWidget>()) {
    FWidget->setFont(ToQFont(TFont{}));
    FWidget->installEventFilter(new ResizeWatch(FWidget.get(), this));
    // The controls sit where the form places them, in any language; a
    // right-to-left one must not reorder the expressions and rows, which
    // read left to right everywhere.
    FWidget->setLayoutDirection(Qt::LeftToRight);
}

// The controls go first: the widget deletes their Qt widgets, its children.
TForm::~TForm() {
    // The derived form is gone already: the window's last hide and resize
    // must not reach its handlers.
    OnResize = nullptr;
    OnHide = nullptr;
    FMenus.clear();
    FControls.clear();
    FWidget.reset();
}

void TForm::SetCaption(const std::string &Caption) {
    FWidget->setWindowTitle(QString::fromStdString(Caption));
}

void TForm::SetClientSize(int Width, int Height) { FWidget->setFixedSize(Width, Height); }

void TForm::SetSizeable(int Width, int Height, int MinWidth, int MinHeight) {
    FWidget->setMinimumSize(MinWidth, MinHeight);
    FWidget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    FWidget->resize(Width, Height);
}

int TForm::ClientWidth() const { return FWidget->width(); }

int TForm::ClientHeight() const { return FWidget->height(); }

bool TForm::Visible() const { return FWidget->isVisible(); }

void TForm::BringToFront() {
    if (!FWidget->isVisible())
        Show();
    FWidget->raise();
    FWidget->activateWindow();
}

void TForm::Close() { FWidget->close(); }

void TForm::AddShortCut(const std::string &Keys, TNotifyEvent Action) {
    auto *shortcut = new QShortcut(QKeySequence(QString::fromStdString(Keys)), FWidget.get());
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, FWidget.get(), [Action] {
        if (Action)
            Action();
    });
}

void TForm::SetPopupParent(TForm &Parent) {
    FWidget->setParent(Parent.Widget(), Qt::Window);
}

void TForm::PlaceBeside(const TForm &Other) {
    const QRect other = Other.Widget()->frameGeometry();
    QPoint at(other.right() + 8, other.top());
    if (const QScreen *screen = Other.Widget()->screen()) {
        // Before it is first shown this window's frame is not known yet:
        // take the other one's as its measure.
        QSize frame = Other.Widget()->frameGeometry().size() - Other.Widget()->size();
        if (frame.height() <= 0)
            frame = QSize(8, 40);  // not known yet either: about a title bar and a border
        const QRect area = screen->availableGeometry();
        at.setX(std::max(area.left(), std::min(at.x(), area.right() - FWidget->width() - frame.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() - FWidget->height() - frame.height())));
    }
    FWidget->move(at);
}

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
        if (control->TabOrder() >= 0)
            order.push_back(control.get());
    }
    std::stable_sort(order.begin(), order.end(),
                     [](TControl *a, TControl *b) { return a->TabOrder() < b->TabOrder(); });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
}

void TForm::Show() {
    if (FPosition == TPosition::poScreenCenter) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            FWidget->move(area.center() - FWidget->rect().center());
        }
    }
    FWidget->show();
}

}  // namespace forms
