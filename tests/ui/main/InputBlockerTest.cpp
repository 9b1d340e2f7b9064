// What the input blocker of a running command lets through: nothing to the
// program's ordinary windows, everything to a modal dialog.
#include "InputBlocker.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using namespace quillmoor;

class InputBlockerTest : public QObject
{
    Q_OBJECT

private:
    static void type(QLineEdit *box)
    {
        // sendEvent delivers straight to the box and returns when the event is handled, so neither
        // focus nor the event loop matters and the text can be checked at once.
        for (QEvent::Type kind : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(kind, Qt::Key_7, {}, QStringLiteral("7"));
            QApplication::sendEvent(box, &key);
        }
    }

private slots:
    void ordinaryWindowsTakeNothingModalOnesEverything()
    {
        QWidget main;
        auto *mainBox = new QLineEdit(&main);
        QWidget table;
        auto *tableBox = new QLineEdit(&table);
        QDialog question(&main);
        // Modality must be set before show() to take effect.
        question.setModal(true);
        auto *answerBox = new QLineEdit(&question);
        main.show();
        table.show();
        question.show();

        {
            // The inner braces end the blocker's life before the last check.
            const InputBlocker blocker;
            for (QLineEdit *box : {mainBox, tableBox, answerBox})
                type(box);
            QCOMPARE(mainBox->text(), QString());
            QCOMPARE(tableBox->text(), QString());
            QCOMPARE(answerBox->text(), QStringLiteral("7"));
        }
        // The dialog is still open and modal, yet the box now takes the key, so it was the blocker
        // that kept it empty. A single 7 also shows that the blocked key was dropped, not held
        // back for later.
        type(mainBox);
        QCOMPARE(mainBox->text(), QStringLiteral("7"));
    }
};

QTEST_MAIN(InputBlockerTest)
#include "InputBlockerTest.moc"
