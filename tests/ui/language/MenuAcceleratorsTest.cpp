// Every menu and menu entry of the main window and the table window has an
// accelerator of its own within its menu, in English and in every
// translation, as the built menus show them; Alt and a menu's key open it.
#include "MainWindowTestSupport.h"
#include "MenuAccelerators.h"
#include "ProgramLanguage.h"
#include "ProgramLook.h"
#include "TableWindow.h"
#include "frmMain.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

const QString BuiltTranslations = QStringLiteral(QUILLMOOR_TRANSLATIONS_DIR);

// Each entry of `entries` without an accelerator, or with one another entry
// has, named with the path of its menu.
QStringList faultsOf(const QList<QAction *> &entries, const QString &path)
{
    QStringList faults;
    QMap<QChar, QString> seen;
    for (const QAction *entry : entries) {
        if (entry->isSeparator() || !entry->isVisible())
            continue;
        const QString text = entry->text();
        const QChar key = MenuAccelerators::of(text);
        if (key.isNull())
            faults.append(path + QStringLiteral(": \"") + text + QStringLiteral("\" has no accelerator"));
        else if (seen.contains(key))
            faults.append(path + QStringLiteral(": \"") + text + QStringLiteral("\" and \"") + seen[key]
                          + QStringLiteral("\" share ") + key);
        else
            seen.insert(key, text);
    }
    return faults;
}

// The faults of `menu`'s entries as the user opens it, and of its submenus.
QStringList faultsOf(QMenu *menu, const QString &path)
{
    emit menu->aboutToShow();
    QStringList faults = faultsOf(menu->actions(), path);
    for (const QAction *entry : menu->actions()) {
        if (entry->menu())
            faults += faultsOf(entry->menu(), path + QStringLiteral(" > ") + entry->text());
    }
    return faults;
}

QStringList faultsOf(QMenuBar *bar, const QString &window)
{
    QStringList faults = faultsOf(bar->actions(), window);
    for (const QAction *top : bar->actions()) {
        if (top->menu())
            faults += faultsOf(top->menu(), window + QStringLiteral(" > ") + top->text());
    }
    return faults;
}

} // namespace

class MenuAcceleratorsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Quillmoor"));
        ProgramLook::apply();
    }

    void cleanup() { ProgramLanguage::install(QString::fromUtf8(SourceLanguage.data()), BuiltTranslations); }

    void accelerators()
    {
        QCOMPARE(MenuAccelerators::of(QStringLiteral("&Open")), QLatin1Char('o'));
        QCOMPARE(MenuAccelerators::of(QStringLiteral("Sp&alten")), QLatin1Char('a'));
        QCOMPARE(MenuAccelerators::of(QStringLiteral("&Öffnen")), QChar(0xF6));
        QCOMPARE(MenuAccelerators::of(QStringLiteral("R&&D.bin")), QChar());
        QCOMPARE(MenuAccelerators::of(QStringLiteral("&1 R&&D.bin")), QLatin1Char('1'));
        QCOMPARE(MenuAccelerators::of(QStringLiteral("Ends in &")), QChar());
        QCOMPARE(MenuAccelerators::plain(QStringLiteral("&1 R&&D.bin")), QStringLiteral("1 R&D.bin"));
        QCOMPARE(MenuAccelerators::plain(QStringLiteral("P&olski")), QStringLiteral("Polski"));
    }

    // A menu's entries whose texts come from elsewhere take free letters,
    // each one if any way gives them all one.
    void entriesWithoutOneGetAFreeLetter()
    {
        QMenu menu;
        menu.addAction(QStringLiteral("&Sounds"));
        QAction *numbers = menu.addAction(QStringLiteral("Sound Numbers"));
        QAction *same = menu.addAction(QStringLiteral("Sos"));
        QAction *none = menu.addAction(QStringLiteral("…"));
        MenuAccelerators::keep(&menu);
        // "Sos" has only its o left, so Sound Numbers takes another.
        QCOMPARE(numbers->text(), QStringLiteral("So&und Numbers"));
        QCOMPARE(same->text(), QStringLiteral("S&os"));
        QCOMPARE(none->text(), QStringLiteral("…")); // nothing to take
        numbers->setText(QStringLiteral("Nummern"));
        emit menu.aboutToShow();
        QCOMPARE(numbers->text(), QStringLiteral("&Nummern"));
    }

    void eachMenuHasItsOwnKeys_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"en", "de", "es", "fr", "it", "pl", "pt_BR"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void eachMenuHasItsOwnKeys()
    {
        QFETCH(QString, language);
        QCOMPARE(ProgramLanguage::install(language, BuiltTranslations), language);
        FakeServices services;
        TestProgramFolder folder;
        QVERIFY(folder.isValid());
        frmMain window(folder.appDir());
        window.show();
        window.findChild<QAction *>(QStringLiteral("MnuTable"))->trigger();
        QVERIFY(window.tableWindow());
        const QStringList faults =
            faultsOf(window.menuBar(), QStringLiteral("main window")) + faultsOf(window.tableWindow()->menuBar(), QStringLiteral("table window"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void altMOpensTheMenu()
    {
        FakeServices services;
        TestProgramFolder folder;
        frmMain window(folder.appDir());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *menu = window.findChild<QMenu *>(QStringLiteral("Menu"));
        QVERIFY(menu);
        QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
    }
};

QTEST_MAIN(MenuAcceleratorsTest)
#include "MenuAcceleratorsTest.moc"
