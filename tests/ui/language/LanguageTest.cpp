// The windows in other languages: a German and a Polish run, a change of
// language in the menu while windows are open, and what happens when a
// translation's files are missing or damaged.
#include "Button_XP.h"
#include "CsvFiles.h"
#include "ImportPreviewModel.h"
#include "LanguageTexts.h"
#include "MainTexts.h"
#include "MainWindowTestSupport.h"
#include "ProgramLanguage.h"
#include "ProgramLook.h"
#include "ProgramSettings.h"
#include "QuestionBox.h"
#include "RelinkTableModel.h"
#include "SoundNumbersView.h"
#include "TableTexts.h"
#include "TableWindow.h"
#include "TeamNames.h"
#include "frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// Both folders come from the build: one holds the good translations with their digests, the other
// files damaged beforehand.
const QString BuiltTranslations = QStringLiteral(QUILLMOOR_TRANSLATIONS_DIR);
const QString DamagedTranslations = QStringLiteral(QUILLMOOR_DAMAGED_TRANSLATIONS_DIR);

// The program's translations beside a test program folder, as installed:
// each with its digest.
void installTranslations(const TestProgramFolder &folder)
{
    // The program itself names the folder, so the files land where it will look for them.
    const QString target = ProgramLanguage::folderOf(folder.appDir());
    QDir().mkpath(target);
    for (const QString &name : QDir(BuiltTranslations).entryList({QStringLiteral("*.qm"), QStringLiteral("*.sha256")}))
        QFile::copy(BuiltTranslations + QLatin1Char('/') + name, target + QLatin1Char('/') + name);
}

// The titles keep the & before their access key, so comparing them checks the keys and the order
// as well as the words.
QStringList menuBarTitles(const QMainWindow &window)
{
    QStringList titles;
    for (const QAction *top : window.menuBar()->actions())
        titles.append(top->text());
    return titles;
}

// A frame that is not found gives an empty title, which fails the caller's comparison instead of
// dereferencing null.
QString frameTitle(const QWidget &window, const char *name)
{
    const auto *frame = window.findChild<QGroupBox *>(QLatin1String(name));
    return frame ? frame->title() : QString();
}

// The language change reaches the windows as a posted event.
void deliverLanguageChange()
{
    // A null receiver means every object. The second call handles whatever the windows posted in
    // answer to the change.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

// Picks a language by the object name of its menu entry and delivers the change before returning,
// so callers can compare texts at once. A missing entry fails the test and leaves this helper
// before the null action is used.
void choose(frmMain &window, const char *entry)
{
    auto *action = window.findChild<QAction *>(QLatin1String(entry));
    QVERIFY2(action, entry);
    action->trigger();
    deliverLanguageChange();
}

} // namespace

// The installed language and the stored choice belong to the whole program, not to a window, so
// each test starts from what the last one left. The tests set the language they need, either
// directly through install or through the menu, and cleanup puts both back.
class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test builds a window. The window titles compared below end in
    // this application name.
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Quillmoor"));
        ProgramLook::apply();
    }

    // Qt Test calls this after each test function and each data row, failed ones too, so a German
    // run cannot leak into the next test. An empty choice is what picking the system's language
    // stores.
    void cleanup()
    {
        ProgramLanguage::install(QString::fromUtf8(SourceLanguage.data()), BuiltTranslations);
        ProgramLanguage::storeChoice({});
        deliverLanguageChange();
    }

    // The menus, the unsaved-changes question and Qt's standard buttons
    // under it all speak the language.
    void translatedRun_data()
    {
        // The names and types here must match the QFETCH lines of the test, and each row gives its
        // values in this order.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("menuBar");
        QTest::addColumn<QStringList>("menuEntries");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("buttons");
        // The entries stand in the order the menu holds them, submenus included and separators
        // left out.
        QTest::newRow("German") << "de" << QStringList{"&Menü", "&Arbeitsdatei", "&Sounds", "&Info"}
                                << QStringList{"&Öffnen", "&Zuletzt geöffnet", "&Speichern", "&Rückgängig",
                                               "&Wiederholen", "&Tabelle", "Tabelle als CSV &exportieren...",
                                               "Ä&nderungen als CSV exportieren...", "CSV &importieren...",
                                               "&Mods zusammenführen...", "S&prache", "&Beenden", "&Kommentarordner…"}
                                << "Änderungen an table.bin speichern?"
                                << QStringList{"Speichern", "Änderungen verwerfen", "Abbrechen"};
        // Polish has letters outside Latin-1, so this row also shows that the texts pass through
        // as UTF-8.
        QTest::newRow("Polish") << "pl" << QStringList{"&Menu", "&Plik roboczy", "&Dźwięki", "&O programie"}
                                << QStringList{"&Otwórz", "Ostatnie &pliki", "&Zapisz", "&Cofnij", "Po&nów", "&Tabela",
                                               "&Eksportuj tabelę jako CSV...", "Eksportuj z&miany jako CSV...",
                                               "&Importuj CSV...", "&Scal mody...", "&Język", "Za&kończ", "&Folder komentarza…"}
                                << "Zapisać zmiany w table.bin?"
                                << QStringList{"Zapisz", "Odrzuć zmiany", "Anuluj"};
    }
    void translatedRun()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, menuBar);
        QFETCH(QStringList, menuEntries);
        QFETCH(QString, question);
        QFETCH(QStringList, buttons);
        // install returns the language really in use, which is English when loading fails, so this
        // proves the translation was loaded. It comes before the window is built: the texts are
        // right from the start here, not changed later.
        QCOMPARE(ProgramLanguage::install(language, BuiltTranslations), language);

        // Made before the window, so that its file dialogs and messages are answered here, and
        // destroyed after it.
        FakeServices services;
        TestProgramFolder folder;
        QVERIFY(folder.isValid());
        const QString file = folder.makeUserFile(QStringLiteral("table.bin"), {record(21, 0, 1400, 2600, 1400)});
        frmMain window(folder.appDir());
        window.show();
        QCOMPARE(menuBarTitles(window), menuBar);
        const QMenu *menu = window.findChild<QMenu *>(QStringLiteral("Menu"));
        QVERIFY(menu);
        QStringList entries;
        for (const QAction *entry : menu->actions()) {
            // Separators are actions too, but have no caption to compare.
            if (!entry->isSeparator())
                entries.append(entry->text());
        }
        QCOMPARE(entries, menuEntries);

        // The answer has to be queued before the menu entry is triggered, because the file is
        // asked for during that call.
        services.chooser.answers.push_back(file);
        window.findChild<QAction *>(QStringLiteral("MnuFileOpen"))->trigger();
        auto *teams = window.findChild<QListWidget *>(QStringLiteral("List2"));
        clickEntry(teams, QStringLiteral("AUSTRIA"));
        auto *first = window.findChild<QLineEdit *>(QStringLiteral("txt(1)"));
        first->setFocus();
        // With everything selected the typed digits replace the value; otherwise they would be
        // added to the number already there.
        first->selectAll();
        QTest::keyClicks(first, QStringLiteral("4242"));
        // The typed number is an unsaved change, so closing has to ask first.
        window.close();
        // Checked before the first element is read: QCOMPARE leaves the test when it fails.
        QCOMPARE(services.messages.asked.size(), std::size_t(1));
        const Question &asked = services.messages.asked[0];
        QCOMPARE(asked.text, question);
        QCOMPARE(asked.buttons, (std::vector<Answer>{Answer::Save, Answer::Discard, Answer::Cancel}));

        // The box the question is shown in: the program's own captions for
        // the answers that keep or lose the changes, Qt's for Cancel.
        QuestionBox box(&window, asked);
        // The captions are read off the buttons without showing the box, so nothing waits for a
        // click.
        QCOMPARE((QStringList{box.button(Answer::Save)->text(), box.button(Answer::Discard)->text(),
                              box.button(Answer::Cancel)->text()}),
                 buttons);
    }

    // A language picked in the menu reaches every open window at once, is
    // kept in the settings, and English comes back the same way.
    void switchingRetranslatesOpenWindows()
    {
        FakeServices services;
        TestProgramFolder folder;
        // The menu loads from the program's own folder, so the files must be there; translatedRun
        // passes the build's folder to install instead.
        installTranslations(folder);
        frmMain window(folder.appDir());
        window.show();
        // The table window is opened before the change, so its texts have to be changed while it
        // is on screen.
        window.findChild<QAction *>(QStringLiteral("MnuTable"))->trigger();
        TableWindow *table = window.tableWindow();
        QVERIFY(table);
        // These pointers are used again after the change, so the windows must give the same
        // controls new texts, not build new controls.
        auto *combo = window.findChild<QComboBox *>(QStringLiteral("Combo1"));
        auto *count = table->findChild<QLabel *>(QStringLiteral("count"));
        // The English title first, so that the German one below is known to be a change.
        QCOMPARE(frameTitle(window, "Frame3"), QStringLiteral("Relink Value"));

        // The team on show stays on show.
        services.chooser.answers.push_back(
            folder.makeUserFile(QStringLiteral("table.bin"), {record(21, 0, 1400, 2600, 1400)}));
        window.findChild<QAction *>(QStringLiteral("MnuFileOpen"))->trigger();
        auto *teams = window.findChild<QListWidget *>(QStringLiteral("List2"));
        clickEntry(teams, QStringLiteral("AUSTRIA"));
        choose(window, "language_de");
        // The selection, the number on show and the combo entry must survive the lists being
        // filled anew in the other language.
        QCOMPARE(selectedText(teams), QStringLiteral("AUSTRIA"));
        QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("txt(1)"))->text(), QStringLiteral("1400"));
        QCOMPARE(combo->currentText(), QStringLiteral("Nationalteam"));
        // Filling controls with new texts must not count as an edit, or closing would ask to save
        // changes nobody made.
        QVERIFY(!window.isWindowModified());
        QCOMPARE(ProgramLanguage::current(), QStringLiteral("de"));
        // The choice is stored as well as applied, so it can hold at the next start.
        QCOMPARE(ProgramLanguage::storedChoice(), QStringLiteral("de"));
        QCOMPARE(menuBarTitles(window), (QStringList{"&Menü", "&Arbeitsdatei", "&Sounds", "&Info"}));
        QCOMPARE(frameTitle(window, "Frame3"), QStringLiteral("Relink-Wert"));
        QCOMPARE(window.findChild<Button_XP *>(QStringLiteral("cmd_QSave"))->Caption(), QStringLiteral("Speichern"));
        // The hint in the search box is its actual text, not a Qt placeholder, so it needs
        // replacing like a caption.
        QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("txtSearch"))->text(), QStringLiteral("Suchen.."));
        QCOMPARE(combo->itemText(0), QStringLiteral("Nationalteam"));
        QCOMPARE(window.findChild<QAction *>(QStringLiteral("MnuUndo"))->text(), QStringLiteral("&Rückgängig"));
        QCOMPARE(table->windowTitle(), QStringLiteral("Tabelle - Quillmoor"));
        // Only the first three titles are compared; whatever follows them in the bar is left open.
        QCOMPARE(menuBarTitles(*table).mid(0, 3), (QStringList{"&CSV", "&Bearbeiten", "S&palten"}));
        // This text is put together from numbers, so it has to be made again for the new language,
        // with the noun in the form that fits one record.
        QCOMPARE(count->text(), QStringLiteral("1 von 1 Datensatz angezeigt"));
        const auto *numbers = table->findChild<SoundNumbersView *>();
        QVERIFY(numbers);
        QCOMPARE(numbers->summary(), QStringLiteral("Für diese Datei ist kein Kommentarordner gewählt."));
        QCOMPARE(numbers->group(SoundNumbersView::Missing)->text(0), QStringLiteral("Nummern ohne Datei"));
        const QTableView *view = table->findChild<QTableView *>();
        QCOMPARE(view->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Erster Sound"));
        // No title is cut: the columns grew for the longer ones.
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            const QString title = view->model()->headerData(column, Qt::Horizontal).toString();
            // Hidden columns are passed over. The width must be greater than the bare text, since
            // a title drawn with margins does not fit in exactly its own width.
            QVERIFY2(view->isColumnHidden(column) || view->columnWidth(column) > view->horizontalHeader()->fontMetrics().horizontalAdvance(title),
                     qPrintable(title));
        }
        // A change of language that works shows no message.
        QVERIFY(services.messages.shown.empty());

        choose(window, "language_en");
        QCOMPARE(ProgramLanguage::storedChoice(), QStringLiteral("en"));
        QCOMPARE(menuBarTitles(window), (QStringList{"&Menu", "&Work File", "&Sounds", "&About"}));
        QCOMPARE(frameTitle(window, "Frame3"), QStringLiteral("Relink Value"));
        QCOMPARE(combo->itemText(0), QStringLiteral("Nationals"));
        QCOMPARE(table->windowTitle(), QStringLiteral("Table - Quillmoor"));
        QCOMPARE(count->text(), QStringLiteral("1 of 1 record shown"));

        // This stores an empty choice. The texts are not compared, because they now depend on the
        // desktop the test runs on.
        choose(window, "language_system");
        QCOMPARE(ProgramLanguage::storedChoice(), QString());
    }

    // Without its files a language picked in the menu leaves the program in
    // English and says so once; at start a missing or damaged file says
    // nothing.
    // What the compression tool says on failing reaches the window in the
    // window's language, as every other line of the message.
    void theToolsFailureIsSaidInTheWindowsLanguage()
    {
        QCOMPARE(ProgramLanguage::install(QStringLiteral("de"), BuiltTranslations), QStringLiteral("de"));
        FakeServices services;
        TestProgramFolder folder;
        QVERIFY(folder.isValid());
        const QString bytes = folder.userFile(QStringLiteral("random.bin"));
        QFile file(bytes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Plain text of 34 * 40 = 1360 bytes. It cannot pass for a zlib stream: the first byte,
        // 't', is 0x74, and zlib needs 8 in the low four bits. write returns -1 on failure, hence
        // the check for more than 0.
        QVERIFY(file.write(QByteArray("these are no relink table's bytes ").repeated(40)) > 0);
        // Closed before the program opens it, so that all the bytes are in the file.
        file.close();
        frmMain window(folder.appDir());
        services.chooser.answers.push_back(bytes);
        window.findChild<QAction *>(QStringLiteral("MnuFileOpen"))->trigger();
        QCOMPARE(services.messages.shown.size(), std::size_t(1));
        const QString said = services.messages.lastText();
        // Only this sentence is looked for, as the message has other lines around it.
        QVERIFY2(said.contains(QStringLiteral("Die Eingabe ist weder eine komprimierte Relink-Tabelle noch ein zlib-Datenstrom.")),
                 qPrintable(said));
        // Neither the tool's name nor a word of its English sentence may be left in the message.
        QVERIFY2(!said.contains(QStringLiteral("zlibtool")) && !said.contains(QStringLiteral("neither")), qPrintable(said));
    }

    // The import preview names the fields as the table window's columns do;
    // CSV files keep their column names.
    void thePreviewNamesFieldsInTheWindowsLanguage()
    {
        QCOMPARE(ProgramLanguage::install(QStringLiteral("de"), BuiltTranslations), QStringLiteral("de"));
        QCOMPARE(ImportPreviewModel::fieldTitle(PlannedField::FirstSound), QStringLiteral("Erster Sound"));
        QCOMPARE(ImportPreviewModel::fieldTitle(PlannedField::OtherSoundsId), QStringLiteral("ID der weiteren Sounds"));
        // The four values listed below are all different, so two swapped fields would show. A zero
        // is listed like any other value; the ID 3000 is not part of the text.
        const RelinkRecord added = record(3000, 1, 77, 0, 78);
        QCOMPARE(ImportPreviewModel::addedValues(added),
                 QStringLiteral("Status 1, Erster Sound 77, Sound des Zweitnamens 0, ID der weiteren Sounds 78"));
        // The name used in CSV files stays the same in German, so a file written in one language
        // can be read in another.
        QCOMPARE(QString::fromUtf8(plannedFieldName(PlannedField::FirstSound)), QStringLiteral("first_sound"));
    }

    // A CSV file's faults in the window's language: only the cells they
    // quote and the file's column names stay as the file has them.
    void csvFaultsAreSaidInTheWindowsLanguage()
    {
        QCOMPARE(ProgramLanguage::install(QStringLiteral("de"), BuiltTranslations), QStringLiteral("de"));
        const struct
        {
            const char *csv;
            const char *reason;
        } cases[] = {
            {"id\n0\n", ":2: id 0 liegt außerhalb von 1..32767\n"},
            {"id,first_sound\n1,99999\n", ":2: first_sound \"99999\" ist keine 16-Bit-Ganzzahl\n"},
            {"id\n1,2,3\n", ":2: die Zeile hat 3 Zellen, die Kopfzeile 1\n"},
            {"id\n\"1\n", ":2: eine Zelle in Anführungszeichen ist nicht geschlossen\n"},
        };
        QTemporaryDir folder;
        // The table the patch is read against; its one record has the ID 1 that the last three
        // cases name.
        const std::vector<RelinkRecord> records{record(1, 0, 10, 0, 10)};
        for (const auto &c : cases) {
            const QString path = folder.filePath(QStringLiteral("patch.csv"));
            QFile file(path);
            // The same path serves every case, so the file is emptied first and nothing of a
            // longer earlier case stays behind.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.csv);
            file.close();
            const CsvImport read = readCsvImport(path, records);
            // Makes sure there is an error before the next line dereferences it.
            QVERIFY(read.error);
            QVERIFY2(read.error->contains(QString::fromUtf8(c.reason)), qPrintable(*read.error));
        }
    }

    void missingFilesFallBackToEnglish()
    {
        FakeServices services;
        TestProgramFolder folder;
        // No translations were installed in this folder, so any language but English lacks its
        // files.
        frmMain window(folder.appDir());
        choose(window, "language_pl");
        QCOMPARE(ProgramLanguage::current(), QStringLiteral("en"));
        QCOMPARE(menuBarTitles(window), (QStringList{"&Menu", "&Work File", "&Sounds", "&About"}));
        QCOMPARE(services.messages.shown.size(), std::size_t(1));
        // The message calls the language by its own name, Polski, though the rest of it is in
        // English.
        QCOMPARE(services.messages.shown[0].text,
                 toQString(LanguageTexts::FilesMissing).arg(QStringLiteral("Polski")));
        // A second try with the same language adds no second message: the count stays at 1.
        choose(window, "language_pl");
        QCOMPARE(services.messages.shown.size(), std::size_t(1));

        const QString damaged = ProgramLanguage::folderOf(folder.appDir());
        QDir().mkpath(damaged);
        QFile file(damaged + QStringLiteral("/quillmoor_de.qm"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 64 equal bytes are no Qt translation, and no digest lies beside them.
        file.write(QByteArray(64, '\x3c'));
        file.close();
        // install reports the failure only through the language it returns; the message count
        // below stays as it was.
        QCOMPARE(ProgramLanguage::install(QStringLiteral("de"), damaged), QStringLiteral("en"));
        QCOMPARE(toQString(MainTexts::SaveButton), QStringLiteral("Save"));
        QCOMPARE(services.messages.shown.size(), std::size_t(1));
    }

    // A translation whose bytes are not the ones the build made is never
    // read: the damaged files below made Qt crash on the first look-up of a
    // text (as the window builds its controls) when read unchecked. The
    // program stays in English; picked in the menu, it says so once.
    void damagedFilesFallBackToEnglish_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("damaged"); // in place of the built file; empty: the built one
        QTest::addColumn<bool>("withDigest");
        QTest::addColumn<QString>("name");
        // The first three rows put changed bytes beside the digest of the built file, so the two
        // no longer match. The fourth puts the German file under the Italian name and digest: a
        // sound file, but the wrong one. The last has the right bytes and no digest to compare
        // them with.
        QTest::newRow("Spanish, 200 bytes changed") << "es" << "quillmoor_es-seed2.qm" << true << "Español";
        QTest::newRow("Spanish, 200 other bytes changed") << "es" << "quillmoor_es-seed10.qm" << true << "Español";
        QTest::newRow("German, 200 bytes changed") << "de" << "quillmoor_de-seed1.qm" << true << "Deutsch";
        QTest::newRow("another language's file") << "it" << "" << true << "Italiano";
        QTest::newRow("a good file without its digest") << "fr" << "" << false << "Français";
    }
    void damagedFilesFallBackToEnglish()
    {
        QFETCH(QString, language);
        QFETCH(QString, damaged);
        QFETCH(bool, withDigest);
        QFETCH(QString, name);
        FakeServices services;
        TestProgramFolder folder;
        installTranslations(folder);
        const QString translations = ProgramLanguage::folderOf(folder.appDir());
        const QString file = translations + QStringLiteral("/quillmoor_") + language + QStringLiteral(".qm");
        // QFile::copy does not overwrite, so the installed file has to go before another takes its
        // name.
        QVERIFY(QFile::remove(file));
        // Three sources: a damaged file if the row names one, the German file if the digest stays,
        // else the built file itself.
        if (!damaged.isEmpty())
            QVERIFY(QFile::copy(DamagedTranslations + QLatin1Char('/') + damaged, file));
        else if (withDigest)
            QVERIFY(QFile::copy(translations + QStringLiteral("/quillmoor_de.qm"), file));
        else
            QVERIFY(QFile::copy(BuiltTranslations + QStringLiteral("/quillmoor_") + language + QStringLiteral(".qm"), file));
        // The digest's name is the whole file name with .sha256 added, as in
        // quillmoor_fr.qm.sha256. Where it is kept, it is still the one of the built file.
        if (!withDigest)
            QVERIFY(QFile::remove(file + QStringLiteral(".sha256")));

        // As at a start of the program: English is used and, as checked below, no message appears.
        QCOMPARE(ProgramLanguage::install(language, translations), QStringLiteral("en"));
        frmMain window(folder.appDir());
        window.show();
        QCOMPARE(menuBarTitles(window), (QStringList{"&Menu", "&Work File", "&Sounds", "&About"}));
        QVERIFY(services.messages.shown.empty());

        // The entry's object name is built from the row, such as language_es. The temporary string
        // behind qPrintable lives until choose has returned.
        choose(window, qPrintable(QStringLiteral("language_") + language));
        QCOMPARE(ProgramLanguage::current(), QStringLiteral("en"));
        QCOMPARE(menuBarTitles(window), (QStringList{"&Menu", "&Work File", "&Sounds", "&About"}));
        // One message, from the pick in the menu alone; the install before it was silent.
        QCOMPARE(services.messages.shown.size(), std::size_t(1));
        QCOMPARE(services.messages.shown[0].text,
                 QStringLiteral("The translation into %1 is damaged, so Quillmoor is shown in English.").arg(name));
        // The good files beside it still load.
        QCOMPARE(ProgramLanguage::install(QStringLiteral("pl"), translations), QStringLiteral("pl"));
    }

    // Column widths kept from a run in English widen where the titles of
    // the language now in use need more room.
    void keptWidthsOfAnotherLanguageWiden()
    {
        {
            // The braces end the life of this settings object, which writes its values out, before
            // the window reads them.
            const std::unique_ptr<QSettings> settings = programSettings();
            QList<QVariant> narrow;
            // One width of 60 for each column, so the number of kept widths matches the table.
            for (int column = 0; column < RelinkTableModel::ColumnCount; ++column)
                narrow.append(60);
            settings->setValue(QStringLiteral("TableWindow/columnWidths"), narrow);
            // Marks the widths as kept from an English run, while the program is about to run in
            // Polish.
            settings->setValue(QStringLiteral("TableWindow/language"), QStringLiteral("en"));
        }
        QCOMPARE(ProgramLanguage::install(QStringLiteral("pl"), BuiltTranslations), QStringLiteral("pl"));
        FakeServices services;
        TestProgramFolder folder;
        frmMain window(folder.appDir());
        window.findChild<QAction *>(QStringLiteral("MnuTable"))->trigger();
        const QTableView *view = window.tableWindow()->findChild<QTableView *>();
        const QString title = view->model()->headerData(RelinkTableModel::OtherSoundsId, Qt::Horizontal).toString();
        QCOMPARE(title, QStringLiteral("ID pozostałych dźwięków"));
        // 60 is too narrow for this long title, so the kept width must have grown.
        QVERIFY(view->columnWidth(RelinkTableModel::OtherSoundsId)
                > view->horizontalHeader()->fontMetrics().horizontalAdvance(title));
        // The short title fits in 60, so its width stays as kept: columns are widened where
        // needed, not reset.
        QCOMPARE(view->columnWidth(RelinkTableModel::Id), 60);
        // Every title whole as the style draws it, with its sort mark, the
        // hidden columns' too, which the Columns menu shows as they are.
        for (int column = 0; column < RelinkTableModel::ColumnCount; ++column)
            QVERIFY2(view->columnWidth(column) >= view->horizontalHeader()->sectionSizeHint(column),
                     qPrintable(view->model()->headerData(column, Qt::Horizontal).toString()));
        window.tableWindow()->close();
    }

    // Team names sort as people of the language read them: CÔTE D'IVOIRE
    // among the C's, not after CZECH REPUBLIC as by code points (which is
    // how the C locale of the tests would sort). The locale writes dates and
    // counts too. The order is the one of the locale the first sort finds.
    void namesSortAndNumbersFollowTheLocale()
    {
        ProgramLanguage::install(QStringLiteral("de"), BuiltTranslations);
        QCOMPARE(QLocale().language(), QLocale::German);
        // German groups thousands with a dot, which shows that the default locale follows the
        // installed language.
        QCOMPARE(QLocale().toString(32767), QStringLiteral("32.767"));

        constexpr std::int16_t CostaRica = 42;
        constexpr std::int16_t IvoryCoast = 1051;
        constexpr std::int16_t CzechRepublic = 13;
        // Read as letters, COSTA comes before CÔTE because S precedes T, and both come before
        // CZECH. By code points Ô lies beyond Z, which would put CÔTE last and fail the second
        // check.
        QVERIFY(TeamNames::orderOf(CostaRica) < TeamNames::orderOf(IvoryCoast));
        QVERIFY(TeamNames::orderOf(IvoryCoast) < TeamNames::orderOf(CzechRepublic));
    }

    void desktopLanguages_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        // No Austrian German is shipped, so the language part alone decides.
        QTest::newRow("German of Austria") << QStringList{"de-AT", "de"} << "de";
        // Japanese is not shipped and is skipped. Polish then wins over German because it stands
        // earlier in the list.
        QTest::newRow("first shipped one") << QStringList{"ja-JP", "pl-PL", "de"} << "pl";
        // English counts as shipped, so the search ends there and never gets to French.
        QTest::newRow("English before a shipped one") << QStringList{"en-GB", "fr-FR"} << "en";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        // With only the Brazilian translation shipped, Portuguese of another country gets that
        // one, not English.
        QTest::newRow("European Portuguese") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("underscores, as LANG writes them") << QStringList{"it_IT"} << "it";
        // When nothing in the list matches, or the list is empty, English is the answer.
        QTest::newRow("none shipped") << QStringList{"ja", "el"} << "en";
        QTest::newRow("C locale") << QStringList{"C"} << "en";
        QTest::newRow("nothing") << QStringList{} << "en";
    }
    void desktopLanguages()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        // The list is passed in, so the result does not depend on the desktop the test runs on.
        QCOMPARE(ProgramLanguage::systemLanguage(uiLanguages), chosen);
    }
};

// Creates the QApplication the windows need and runs the private slots as tests. The class has
// Q_OBJECT and stands in a .cpp file, so what moc generates for it is included right below.
QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
