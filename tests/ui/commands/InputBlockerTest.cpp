// What the input blocker of a running command lets through: nothing to the
// program's ordinary windows; a modal dialog and popups work as usual.
#include "InputBlocker.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace quillmoor;

class InputBlockerTest : public QObject
{
    Q_OBJECT

private:
    static void type(QLineEdit *box)
    {
        for (QEvent::Type kind : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(kind, Qt::Key_7, {}, QStringLiteral("7"));
            QApplication::sendEvent(box, &key);
        }
    }

private slots:
    void ordinaryWindowsTakeNothing()
    {
        QWidget main;
        auto *mainBox = new QLineEdit(&main);
        QWidget table;
        auto *tableBox = new QLineEdit(&table);
        main.show();
        table.show();
        {
            const InputBlocker blocker;
            type(mainBox);
            type(tableBox);
            QCOMPARE(mainBox->text(), QString());
            QCOMPARE(tableBox->text(), QString());
        }
        type(mainBox);
        QCOMPARE(mainBox->text(), QStringLiteral("7"));
    }

    // A command's own dialog, and the popups it opens (lists, completions,
    // menus are windows of their own), work as usual.
    void aModalDialogAndItsPopupsTakeInput()
    {
        QWidget main;
        main.show();
        const InputBlocker blocker;
        QDialog question(&main);
        question.setModal(true);
        auto *answerBox = new QLineEdit(&question);
        question.show();
        type(answerBox);
        QCOMPARE(answerBox->text(), QStringLiteral("7"));

        QMenu menu;
        menu.addAction(QStringLiteral("Copy"));
        menu.popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTest::keyClick(&menu, Qt::Key_Escape);
        QVERIFY(!menu.isVisible());
    }
};

QTEST_MAIN(InputBlockerTest)
#include "InputBlockerTest.moc"
