// The window in Spanish, as TApplication starts it when the system's locale
// is Spanish (CTest sets LC_ALL and LANGUAGE): hints and the texts read out
// to assistive technology are translated; the captions, which are the
// program's own notation, and the title stay as they are.
#include "HelpWindow.h"
#include "MapWindow.h"
#include "MessageCatcher.h"
#include "TApplication.h"
#include "UBoolean.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void hintsAndSpokenTextsAreSpanish() {
        TFrmBoolean form;
        QCOMPARE(form.Button1->Widget()->toolTip(), QString::fromUtf8("Una variable más"));
        QCOMPARE(form.Button2->Widget()->toolTip(), "Una variable menos");
        QCOMPARE(form.ButtonGo->Widget()->toolTip(),
                 QString::fromUtf8("Simplificar como suma de productos, rápido: el resultado puede tener más términos "
                                   "que el mínimo. Ctrl+M da la suma de productos mínima."));
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(form.LBoxTable->Widget());
        QCOMPARE(list->text(QAccessible::Name), "Tabla de verdad");
        QVERIFY(list->text(QAccessible::Description).startsWith(QString::fromUtf8("Una fila por combinación")));
        QCOMPARE(form.Button5->Widget()->accessibleName(), "Borrar tabla");
    }

    // The reader's refusal and its renaming say so in Spanish, with the
    // place and the text as they are.
    void pasteMessagesAreSpanish() {
        TFrmBoolean form;
        probe::MessageCatcher catcher;
        QGuiApplication::clipboard()->setText("a + (b");
        form.Paste();
        QGuiApplication::clipboard()->setText("0\n1\nz\n1");
        form.Paste();
        QGuiApplication::clipboard()->setText("a +");
        form.Paste();
        QGuiApplication::clipboard()->setText("x'y + z");
        form.Paste();
        QCOMPARE(catcher.texts.size(), 4);
        QCOMPARE(catcher.texts[0], QString::fromUtf8("No se ha pegado nada.\n\ncolumna 5: '(' sin ')' en \"a + (b\""));
        QCOMPARE(catcher.texts[1], QString::fromUtf8("No se ha pegado nada.\n\nlínea 3, columna 1: 'z' no es 0, 1 ni un "
                                                     "valor indiferente (?, x, X, -) en \"0\\n1\\nz\\n1\""));
        QVERIFY2(catcher.texts[2].contains(QString::fromUtf8("se encontró el final del texto")), qPrintable(catcher.texts[2]));
        QCOMPARE(catcher.titles[0], "Pegar");
        QVERIFY2(catcher.texts[3].contains("x es a, y es b, z es c"), qPrintable(catcher.texts[3]));
        QCOMPARE(form.NumVars(), 3);
    }

    // The windows after the main one are all Spanish, their texts and what
    // they read out alike.
    void newWindowsAreSpanish() {
        TFrmBoolean form;
        form.ShowKarnaughMap();
        auto *map = dynamic_cast<windows::MapWindow *>(form.KarnaughMap());
        QVERIFY(map);
        QCOMPARE(map->windowTitle(), "Mapa de Karnaugh");
        QCOMPARE(map->formBox()->itemText(1), "Producto de sumas: lazos de ceros");
        QCOMPARE(map->saveButton()->text(), "Guardar...");
        QVERIFY(map->costLabel()->text().startsWith("como los botones: 0 términos"));
        QCOMPARE(map->termList()->model()->rowCount(), 0);
        form.ShowHelp();
        auto *help = dynamic_cast<windows::HelpWindow *>(form.HelpWindow());
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), "Ayuda de Boolean Simplifier");
        QVERIFY(help->page()->toPlainText().contains(QString::fromUtf8("Qué significa «mínimo»")));
        QCOMPARE(help->aboutButton()->text(), "Acerca de...");
        QStringList buttons;  // Close too, without Qt's own translations
        for (QAbstractButton *button : help->findChild<QDialogButtonBox *>()->buttons())
            buttons << button->text();
        QVERIFY2(buttons.contains("Cerrar"), qPrintable(buttons.join(", ")));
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
