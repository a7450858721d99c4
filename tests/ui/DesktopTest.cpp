// The window on desktops other than the one it was laid out on: other
// fonts, a colour scheme changed while it is open, a right-to-left
// language, a screen of another pixel ratio. CTest runs it with the stock
// fonts, with only DejaVu installed and at twice the pixel ratio.
#include "WindowProbe.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionButton>

#include <memory>

namespace {

// The room the style leaves for a button's caption, or a label's.
QRect CaptionRoom(const QWidget &widget) {
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return widget.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &widget);
    }
    return widget.contentsRect();
}

QString Caption(const QWidget &widget) { return widget.property("text").toString(); }

QPalette DarkPalette() {
    QPalette dark;
    const QColor window(0x30, 0x30, 0x30), text(0xee, 0xee, 0xee);
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase})
        dark.setColor(role, window);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText})
        dark.setColor(role, text);
    return dark;
}

bool Near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 60;
}

// The widget's pixels, counted in device pixels, for which the test holds.
template <class TTest>
int PixelsWhere(QWidget &widget, TTest test) {
    const QImage image = widget.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixelColor(x, y));
    return count;
}

int PixelsNear(QWidget &widget, QColor colour) {
    return PixelsWhere(widget, [colour](QColor pixel) { return Near(pixel, colour); });
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrmBoolean> form;
    QPalette startPalette;

    void Open() {
        QVERIFY(probe::ShowActive(form));
    }

    // The cells 0,1,0,1,0,1,1,1 by clicks on their rows, then the product of sums.
    void EnterAFunction() {
        QListWidget *list = probe::List(*form);
        for (int row : {1, 3, 5, 6, 7})
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        probe::Press(form->Button3);
        QCOMPARE(probe::Memo(*form), "(a+c) (b+c)");
    }

private slots:
    void initTestCase() { startPalette = QApplication::palette(); }
    void init() { Open(); }
    void cleanup() {
        form.reset();
        QApplication::setPalette(startPalette);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void everyCaptionFitsItsControl() {
        // Set where CTest limits the fonts, so the run proves it used them.
        const QString expectedFamily = qEnvironmentVariable("EXPECTED_FONT");
        const forms::TControl *captioned[] = {form->ButtonGo, form->Button3, form->Button4, form->Button5,
                                              form->Label1, form->LblNumVars};
        for (const forms::TControl *control : captioned) {
            const QWidget &widget = *control->Widget();
            const QString text = Caption(widget);
            const QFontMetrics metrics = widget.fontMetrics();
            const QRect room = CaptionRoom(widget);
            const QString what = QString("%1 \"%2\" in %3 %4px").arg(control->Name().c_str(), text,
                                                                        widget.fontInfo().family())
                                     .arg(widget.fontInfo().pixelSize());
            QVERIFY2(!text.isEmpty(), qPrintable(what));
            QVERIFY2(metrics.horizontalAdvance(text) <= room.width(), qPrintable(what + " is too wide"));
            // The letters, centred as the style centres them, stay inside.
            const int baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
            const QRect ink = metrics.tightBoundingRect(text).translated(0, baseline);
            QVERIFY2(ink.top() >= room.top() && ink.bottom() <= room.bottom(), qPrintable(what + " is cut"));
            if (!expectedFamily.isEmpty())
                QVERIFY2(widget.fontInfo().family().startsWith(expectedFamily), qPrintable(what));
            // With the look-alikes of the designed fonts, the designed size.
            if (widget.fontInfo().family().startsWith("Nimbus Sans"))
                QVERIFY2(widget.fontInfo().pixelSize() == 13, qPrintable(what + " was shrunk"));
        }
    }

    void arrowsFollowTheColourScheme() {
        for (const forms::TButton *arrow : {form->Button1, form->Button2}) {
            QWidget &button = *arrow->Widget();
            const qreal ratio = button.devicePixelRatioF();
            QCOMPARE(button.grab().toImage().size(), QSize(21, 21) * ratio);
            const int enough = int(10 * ratio * ratio);
            QVERIFY(PixelsNear(button, button.palette().color(QPalette::ButtonText)) >= enough);
            // Qt follows a change of the desktop's colour scheme by changing
            // the application's palette.
            QApplication::setPalette(DarkPalette());
            QCoreApplication::processEvents();
            const QColor light = DarkPalette().color(QPalette::ButtonText);
            QCOMPARE(button.palette().color(QPalette::ButtonText), light);
            QVERIFY2(PixelsNear(button, light) >= enough, arrow->Name().c_str());
            QCOMPARE(PixelsNear(button, Qt::black), 0);
            QApplication::setPalette(startPalette);
            QCoreApplication::processEvents();
        }
    }

    void numberStaysDarkOnItsWhiteBoxInADarkScheme() {
        QApplication::setPalette(DarkPalette());
        QCoreApplication::processEvents();
        QWidget &number = *form->LblNumVars->Widget();
        const QImage box = number.grab().toImage();
        QCOMPARE(box.pixelColor(1, 1), QColor(Qt::white));
        QVERIFY(PixelsWhere(number, [](QColor pixel) { return pixel.lightness() < 80; }) >= 5);
        // "vars" lies on the form, so it takes the scheme's light text.
        QVERIFY(PixelsWhere(*form->Label1->Widget(), [](QColor pixel) { return pixel.lightness() > 150; }) >= 5);
    }

    void textsReadLeftToRightInARightToLeftLanguage() {
        EnterAFunction();
        const QImage leftToRight = form->Widget()->grab().toImage();
        // Switched while open, as -reverse or a right-to-left language does
        // before the window opens.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        QCoreApplication::processEvents();
        QVERIFY(form->Widget()->grab().toImage() == leftToRight);
        form.reset();
        Open();
        EnterAFunction();
        QVERIFY(form->Widget()->grab().toImage() == leftToRight);
    }
};

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
