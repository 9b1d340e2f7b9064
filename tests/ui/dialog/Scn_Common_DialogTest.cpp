// The Open command's file dialog, over a scripted chooser.
#include "FileChooser.h"
#include "Scn_Common_Dialog.h"

#include <QApplication>
#include <QTest>

#include <deque>

using namespace quillmoor;

namespace {

// Title and filter as the tests pass them to OpenFileName(). The filter is a row of
// description|pattern pairs, and the space before the second description belongs to it.
const QString OpenTitle = QStringLiteral("Otwórz plik buttów");
const QString OpenFilter = QStringLiteral("File (*.bin)|*.bin| Wszystkie pliki (*.*)|*.*");

// Answers from a queue instead of showing a window, and keeps what it was asked.
class ScriptedChooser final : public FileChooser
{
public:
    // Notes the call first, then takes the next answer. With an empty queue it returns no value,
    // the same as a cancel, so a test that only looks at the request needs no answers.
    std::optional<QString> chooseFileToOpen(QWidget *parent, const FileChooserRequest &request) override
    {
        parents.push_back(parent);
        requests.push_back(request);
        std::optional<QString> answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        return answer;
    }
    // Used from the front, one for each call; std::nullopt plays the user cancelling.
    std::deque<std::optional<QString>> answers;
    // Grows together with parents: requests[0] and parents[0] belong to the same call.
    std::vector<FileChooserRequest> requests;
    std::vector<QWidget *> parents;
};

} // namespace

class Scn_Common_DialogTest : public QObject
{
    Q_OBJECT

private slots:
    void asksWithTheOpenCommandsTitleAndFilters()
    {
        ScriptedChooser chooser;
        // The dialog is never handed the chooser; the guard is what leads it there. Declared after
        // the chooser, it is destroyed before it.
        FileChooserSeam::Guard guard(&chooser);
        QWidget owner;
        Scn_Common_Dialog dialog;
        dialog.OpenFileName(&owner, OpenTitle, OpenFilter);
        QCOMPARE(chooser.requests.size(), std::size_t(1));
        QCOMPARE(chooser.parents[0], &owner);
        QCOMPARE(chooser.requests[0].title, OpenTitle);
        // The leading space survives, and patterns already written in the description are not
        // added a second time.
        QCOMPARE(chooser.requests[0].filters,
                 (QStringList{"File (*.bin)", " Wszystkie pliki (*.*)"}));
        QCOMPARE(chooser.requests[0].selectedFilter, 0);
    }

    // Each row gives a filter string and the list of name filters it must turn into.
    void filterPairs_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("nameFilters");
        QTest::newRow("patterns already shown") << OpenFilter
                                                << QStringList{"File (*.bin)", " Wszystkie pliki (*.*)"};
        // A description that does not show its pattern gets it in parentheses: Tables and *.bin
        // become "Tables (*.bin)".
        QTest::newRow("patterns added") << "Tables|*.bin" << QStringList{"Tables (*.bin)"};
        // Semicolons between patterns become spaces, the separator Qt expects inside a name
        // filter.
        QTest::newRow("several patterns") << "Text|*.txt;*.md" << QStringList{"Text (*.txt *.md)"};
        // Odd has no pattern after it, so the list ends with the last complete pair.
        QTest::newRow("unpaired description dropped") << "Tables|*.bin|Odd" << QStringList{"Tables (*.bin)"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void filterPairs()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, nameFilters);
        QCOMPARE(Scn_Common_Dialog::nameFilters(filter), nameFilters);
    }

    // One dialog object goes through five calls, because the test is also about what it remembers
    // between them.
    void resultsAndTitleName()
    {
        ScriptedChooser chooser;
        FileChooserSeam::Guard guard(&chooser);
        // 319 characters in all: 6 for the start, 300 for the folder and 13 for the end. The path
        // must come back whole.
        const QString longPath = QStringLiteral("/data/") + QString(300, QLatin1Char('d'))
                               + QStringLiteral("/Unnamed_1856");
        // One answer for each OpenFileName() call below, in this order; adding a call means adding
        // its answer here.
        chooser.answers = {std::nullopt, QStringLiteral("/data/tables/Unnamed_1856"),
                           std::nullopt, longPath, QStringLiteral("/no/such/file.bin")};

        Scn_Common_Dialog dialog;
        // A cancel is reported as the text -1, and with no file chosen yet the title name stays
        // empty.
        QCOMPARE(dialog.OpenFileName(nullptr, OpenTitle, OpenFilter), QStringLiteral("-1"));
        QCOMPARE(dialog.TitleName(), QString());
        QCOMPARE(dialog.OpenFileName(nullptr, OpenTitle, OpenFilter),
                 QStringLiteral("/data/tables/Unnamed_1856"));
        QCOMPARE(dialog.TitleName(), QStringLiteral("Unnamed_1856"));
        // A cancel keeps the path chosen before.
        QCOMPARE(dialog.OpenFileName(nullptr, OpenTitle, OpenFilter), QStringLiteral("-1"));
        QCOMPARE(dialog.TitleName(), QStringLiteral("Unnamed_1856"));
        // Any length, and a file that does not exist, come back as chosen.
        QCOMPARE(dialog.OpenFileName(nullptr, OpenTitle, OpenFilter), longPath);
        QCOMPARE(dialog.TitleName(), QStringLiteral("Unnamed_1856"));
        QCOMPARE(dialog.OpenFileName(nullptr, OpenTitle, OpenFilter),
                 QStringLiteral("/no/such/file.bin"));
        QCOMPARE(dialog.TitleName(), QStringLiteral("file.bin"));
    }

    // Backslashes separate folders on Windows only.
    void titleName_data()
    {
        // Both expectations stand in every row, so one table serves all platforms and titleName()
        // picks the column that applies.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("onWindows");
        QTest::addColumn<QString>("elsewhere");
        // Without a slash in it, the whole text is the file name where a backslash does not
        // separate.
        QTest::newRow("backslashes") << "C:\\a\\b\\Unnamed_1855" << "Unnamed_1855"
                                     << "C:\\a\\b\\Unnamed_1855";
        QTest::newRow("slashes") << "/home/user/Unnamed_1855" << "Unnamed_1855" << "Unnamed_1855";
        QTest::newRow("backslash in a file name") << "/home/user/a\\b.bin" << "b.bin" << "a\\b.bin";
        QTest::newRow("mixed, slash last") << "C:\\a/b" << "b" << "b";
        // The last separator that counts decides: the backslash on Windows, leaving b, and the
        // slash elsewhere, leaving a\b.
        QTest::newRow("mixed, backslash last") << "C:/a\\b" << "b" << "a\\b";
        QTest::newRow("no separator") << "Unnamed_1855" << "Unnamed_1855" << "Unnamed_1855";
        // Nothing follows the last separator, so the name is empty rather than the folder's name.
        QTest::newRow("ends in a backslash") << "C:\\tables\\" << "" << "C:\\tables\\";
        QTest::newRow("ends in a slash") << "/home/tables/" << "" << "";
        QTest::newRow("root") << "/" << "" << "";
        QTest::newRow("spaces kept") << "/a b/ name .bin " << " name .bin " << " name .bin ";
    }
    void titleName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, onWindows);
        QFETCH(QString, elsewhere);
        ScriptedChooser chooser;
        FileChooserSeam::Guard guard(&chooser);
        chooser.answers = {chosen};
        Scn_Common_Dialog dialog;
        // The path itself is returned untouched on every platform; only the title name depends on
        // the separator.
        QCOMPARE(dialog.OpenFileName(nullptr, OpenTitle, OpenFilter), chosen);
        QCOMPARE(dialog.TitleName(), Scn_Common_Dialog::BackslashSeparates ? onWindows : elsewhere);
    }
};

// Supplies main() with a QApplication. The moc include below is needed because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_MAIN(Scn_Common_DialogTest)
#include "Scn_Common_DialogTest.moc"
