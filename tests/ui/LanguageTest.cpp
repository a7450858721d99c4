// The window in Spanish, as TApplication starts it when the system's locale
// is Spanish (CTest sets LC_ALL and LANGUAGE): hints and the texts read out
// to assistive technology are translated; the captions, which are the
// program's own notation, and the title stay as they are.
#include "TApplication.h"
#include "UBoolean.h"

#include <QAccessible>
#include <QTest>

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void hintsAndSpokenTextsAreSpanish() {
        TFrmBoolean form;
        QCOMPARE(form.Button1->Widget()->toolTip(), QString::fromUtf8("Una variable más"));
        QCOMPARE(form.Button2->Widget()->toolTip(), "Una variable menos");
        QCOMPARE(form.ButtonGo->Widget()->toolTip(), "Simplificar como suma de productos");
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(form.LBoxTable->Widget());
        QCOMPARE(list->text(QAccessible::Name), "Tabla de verdad");
        QVERIFY(list->text(QAccessible::Description).startsWith(QString::fromUtf8("Una fila por combinación")));
        QCOMPARE(form.Button5->Widget()->accessibleName(), "Borrar tabla");
    }

    void captionsAndTitleStayAsTheyAre() {
        TFrmBoolean form;
        QCOMPARE(form.Widget()->windowTitle(), QString::fromUtf8("Simplificación de funciones booleanas"));
        const std::pair<forms::TControl *, const char *> captions[] = {
            {form.ButtonGo, "ab+cd"}, {form.Button3, "(a+b)(c+d)"}, {form.Button4, "Inv tab"},
            {form.Button5, "Clr tab"}, {form.Label1, "vars"}};
        for (const auto &[control, caption] : captions)
            QCOMPARE(control->Widget()->property("text").toString(), caption);
    }
};

int main(int argc, char **argv) {
    forms::TApplication application(argc, argv);
    if (!application.Initialize())
        return 1;
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LanguageTest.moc"
