#pragma once

#include "Forms.h"

#include <memory>
#include <vector>

class QWidget;

namespace forms {

class TControl;
class TPopupMenu;

// A top-level window that owns its controls. A derived form creates its
// controls in its constructor and ends it with Loaded(), which runs OnCreate.
class TForm {
public:
    TForm();
    virtual ~TForm();
    TForm(const TForm &) = delete;
    TForm &operator=(const TForm &) = delete;

    void SetCaption(const std::string &Caption);
    // The size inside the frame and title bar; the window keeps this size.
    void SetClientSize(int Width, int Height);
    void SetPosition(TPosition Position);
    void SetFont(const TFont &Font);
    // The icon of that name in the desktop's icon theme, else the PNGs
    // embedded as :/icons/<name>-<size>.png.
    void SetIcon(const std::string &ThemeName);
    void Show();  // places the window as SetPosition asked and shows it

    // Opens on a right click on the form's own area and on the controls
    // that have no menu of their own (not the list, not the text box).
    void SetPopupMenu(TPopupMenu *Menu);

    TNotifyEvent OnCreate;

    // The window itself: the owner the windows of windows/ open beside, and
    // what the tests drive.
    QWidget *Widget() const { return FWidget.get(); }
    void AddControl(TControl *Control);  // the form owns it from now on
    void AddMenu(TPopupMenu *Menu);      // likewise

protected:
    // Ends a derived form's constructor, once its controls are made: links
    // the controls in their TabOrder, fits their captions to the fonts
    // installed, then runs OnCreate.
    void Loaded();

private:
    void ApplyTabOrder();
    void FitCaptions();

    std::unique_ptr<QWidget> FWidget;
    std::vector<std::unique_ptr<TControl>> FControls;
    std::vector<std::unique_ptr<TPopupMenu>> FMenus;
    TPosition FPosition = TPosition::poDesigned;
};

}  // namespace forms
