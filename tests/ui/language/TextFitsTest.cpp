// Every text of the fixed-size main window, in every language, fits the
// place the form gives it: the frames' titles, the labels, the buttons'
// captions, the status words, the search prompt, the menu bar, and the
// Work File guide's entries. Run at the scale the environment sets
// (QT_SCALE_FACTOR), 1 and 2.
#include "Button_XP.h"
#include "MainWindowTestSupport.h"
#include "ProgramLanguage.h"
#include "ProgramLook.h"
#include "WindowFonts.h"
#include "frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <algorithm>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// The room a frame's title has, as the style lays it out: it must end
// before the frame's right edge.
QRect titleRect(const QGroupBox &box)
{
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
}

int advance(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace

class TextFitsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Quillmoor"));
        ProgramLook::apply();
    }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString::fromUtf8(SourceLanguage.data());
        for (const ShippedLanguage &language : ShippedLanguages)
            QTest::newRow(language.name.data()) << QString::fromUtf8(language.code.data());
    }
    void everyTextFits()
    {
        QFETCH(QString, language);
        QCOMPARE(ProgramLanguage::install(language, QStringLiteral(QUILLMOOR_TRANSLATIONS_DIR)), language);
        FakeServices services;
        TestProgramFolder folder;
        frmMain window(folder.appDir());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // English, the form's own texts, needs no smaller size anywhere.
        const bool english = language == QString::fromUtf8(SourceLanguage.data());
        const auto formSize = [english](const QWidget *widget) {
            return !english || widget->font().pointSizeF() == WindowFonts::PointSize;
        };
        for (const QGroupBox *box : window.findChildren<QGroupBox *>()) {
            QVERIFY2(formSize(box), qPrintable(box->objectName()));
            const QRect title = titleRect(*box);
            QVERIFY2(title.left() >= 0 && title.right() < box->width() - 2,
                     qPrintable(box->objectName() + QStringLiteral(": ") + box->title()));
        }
        for (const QLabel *label : window.findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            QVERIFY2(formSize(label), qPrintable(label->objectName()));
            const QWidget *parent = label->parentWidget();
            QVERIFY2(label->width() >= label->sizeHint().width()
                         && label->geometry().right() < parent->width(),
                     qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
        }
        for (const Button_XP *button : window.findChildren<Button_XP *>()) {
            QVERIFY2(advance(button->Font(), button->Caption()) < button->width() - 4,
                     qPrintable(button->objectName() + QStringLiteral(": ") + button->Caption()));
        }
        const auto *combo = window.findChild<QComboBox *>(QStringLiteral("Combo1"));
        for (int item = 0; item < combo->count(); ++item)
            QVERIFY2(advance(combo->font(), combo->itemText(item)) < combo->lineEdit()->width(),
                     qPrintable(combo->itemText(item)));
        const auto *search = window.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
        QVERIFY2(advance(search->font(), search->text()) < search->width() - 4, qPrintable(search->text()));
        const QMenuBar *bar = window.menuBar();
        for (QAction *top : bar->actions())
            QVERIFY2(bar->actionGeometry(top).right() < bar->width(), qPrintable(top->text()));

        // The Work File guide, fixed in size too: each entry on its line
        // inside its frame.
        window.findChild<QAction *>(QStringLiteral("work"))->trigger();
        QWidget *guide = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("frmMainWork"))
                guide = top;
        }
        QVERIFY(guide);
        for (const QLabel *label : guide->findChildren<QLabel *>()) {
            QVERIFY2(formSize(label), qPrintable(label->objectName()));
            int widest = 0;
            for (const QString &line : label->text().split(QStringLiteral("\r\n")))
                widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
            QVERIFY2(widest <= label->width() && label->geometry().right() < label->parentWidget()->width(),
                     qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
            // Every line, the last entry's too, within its frame, and the
            // frame within the window.
            const QWidget *frame = label->parentWidget();
            QVERIFY2(label->sizeHint().height() <= label->height() && label->geometry().bottom() < frame->height(),
                     qPrintable(label->objectName()));
            QVERIFY2(frame->geometry().bottom() < guide->height() && frame->geometry().right() < guide->width(),
                     qPrintable(frame->objectName()));
        }
        guide->close();
    }
};

QTEST_MAIN(TextFitsTest)
#include "TextFitsTest.moc"
