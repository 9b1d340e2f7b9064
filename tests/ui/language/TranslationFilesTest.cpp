// The shipped translations against the texts of the sources: lupdate reads
// the sources afresh, and every text it finds must be in each .ts file with
// a finished translation that keeps the text's placeholders and accelerator.
#include "TsReading.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace quillmoor::test;

// The texts of the sources, as lupdate finds them now.
TsFile freshTemplate(const QString &folder)
{
    const QString ts = folder + QStringLiteral("/fresh.ts");
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(QUILLMOOR_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("@" QUILLMOOR_TEXT_SOURCES), QStringLiteral("-ts"), ts});
    // Waits up to two minutes, as QProcess's default of 30 seconds could cut off a scan of all the
    // sources. With the channels merged, the failure message below also holds what lupdate wrote
    // to stderr.
    EXPECT_TRUE(lupdate.waitForFinished(120'000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
    return readTs(ts);
}

// The distinct markers %1 to %9 in sorted order, so a translation may reorder or repeat them but
// not drop or add one: "%2: %1, %2" gives %1 and %2, the same as "%1 %2".
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found.append(match.captured());
    found.sort();
    found.removeDuplicates();
    return found;
}

// How many accelerators a text marks ("&Open"; "&&" is an ampersand).
int acceleratorsOf(const QString &text)
{
    int found = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            found += text.at(i + 1) != QLatin1Char('&');
            ++i;
        }
    }
    return found;
}

class TranslationFiles : public ::testing::TestWithParam<const char *>
{
};

TEST_P(TranslationFiles, HoldEveryTextOfTheSourcesTranslated)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const TsFile fresh = freshTemplate(scratch.path());
    ASSERT_FALSE(fresh.isEmpty());
    const QString language = QString::fromLatin1(GetParam());
    QString declared;
    const TsFile shipped =
        readTs(QStringLiteral(QUILLMOOR_TS_FOLDER "/quillmoor_") + language + QStringLiteral(".ts"), &declared);
    EXPECT_EQ(declared, language);

    int texts = 0;
    for (auto context = fresh.cbegin(); context != fresh.cend(); ++context) {
        for (auto text = context->cbegin(); text != context->cend(); ++text) {
            ++texts;
            const std::string where = context.key().toStdString() + ": \"" + text.key().toStdString() + "\"";
            const auto found = shipped.value(context.key()).constFind(text.key());
            if (found == shipped.value(context.key()).cend()) {
                ADD_FAILURE() << where << " is not in the file: run make translations";
                continue;
            }
            EXPECT_TRUE(found->type.isEmpty()) << where << " is " << found->type.toStdString();
            EXPECT_FALSE(found->forms.isEmpty()) << where << " has no translation";
            EXPECT_EQ(found->numerus, text->numerus) << where << (text->numerus ? " says a count" : " says no count");
            for (const QString &form : found->forms) {
                EXPECT_FALSE(form.isEmpty()) << where << " has an empty form";
                EXPECT_EQ(placeholders(form), placeholders(text.key())) << where << " -> \"" << form.toStdString() << "\"";
                // A menu's text keeps its one accelerator; the menus' test
                // finds two entries of a menu that share one.
                EXPECT_EQ(acceleratorsOf(form), acceleratorsOf(text.key())) << where << " -> \"" << form.toStdString() << "\"";
            }
        }
    }
    // Nothing the sources no longer say.
    for (auto context = shipped.cbegin(); context != shipped.cend(); ++context) {
        for (auto text = context->cbegin(); text != context->cend(); ++text)
            EXPECT_TRUE(fresh.value(context.key()).contains(text.key()))
                << context.key().toStdString() << ": \"" << text.key().toStdString() << "\" is gone from the sources";
    }
    RecordProperty("texts", texts);
}

// English is the source, but a count's forms are not: its file holds each
// text that says a count, and only those.
// A text both programs say (core's reasons) reads the same in the editor and
// in the companion, whose texts are a context of their own.
TEST_P(TranslationFiles, SayATextOfBothProgramsAlike)
{
    const TsFile ts = readTs(QStringLiteral(QUILLMOOR_TS_FOLDER "/quillmoor_") + QString::fromLatin1(GetParam())
                             + QStringLiteral(".ts"));
    const auto editor = ts.value(QStringLiteral("Quillmoor"));
    const auto companion = ts.value(QStringLiteral("quillmoor-cli"));
    ASSERT_FALSE(companion.isEmpty());
    int shared = 0;
    for (auto text = companion.cbegin(); text != companion.cend(); ++text) {
        if (!editor.contains(text.key()))
            continue;
        ++shared;
        EXPECT_EQ(text->forms, editor.value(text.key()).forms) << GetParam() << ": \"" << text.key().toStdString() << "\"";
    }
    EXPECT_GE(shared, 10);
}

TEST(EnglishPluralForms, HoldEveryTextThatSaysACount)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const TsFile fresh = freshTemplate(scratch.path());
    QString declared;
    const TsFile english = readTs(QStringLiteral(QUILLMOOR_TS_FOLDER "/quillmoor_en.ts"), &declared);
    EXPECT_EQ(declared, QStringLiteral("en"));
    QStringList counted;
    for (auto context = fresh.cbegin(); context != fresh.cend(); ++context) {
        for (auto text = context->cbegin(); text != context->cend(); ++text) {
            if (!text->numerus)
                continue;
            counted.append(text.key());
            const Entry found = english.value(context.key()).value(text.key());
            EXPECT_TRUE(found.type.isEmpty() && found.numerus && found.forms.size() == 2 && !found.forms.contains(QString()))
                << "\"" << text.key().toStdString() << "\" has no finished English forms";
        }
    }
    EXPECT_GE(counted.size(), 10);
    for (auto context = english.cbegin(); context != english.cend(); ++context) {
        for (auto text = context->cbegin(); text != context->cend(); ++text)
            EXPECT_TRUE(counted.contains(text.key())) << "\"" << text.key().toStdString() << "\" says no count in the sources";
    }
}

// The glossary's terms a language is not to use: no translation uses one.
TEST(Glossary, NoTranslationUsesATermTheGlossaryRulesOut)
{
    QFile glossary(QStringLiteral(QUILLMOOR_TS_FOLDER "/glossary.md"));
    ASSERT_TRUE(glossary.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(glossary.readAll());
    const qsizetype rules = text.indexOf(QStringLiteral("## Terms not to use"));
    ASSERT_GE(rules, 0);
    int checked = 0;
    for (const QString &line : text.mid(rules).split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char('|'));
        // | language | not | but |, past the header and its rule.
        if (cells.size() != 5 || cells[1].trimmed() == u"language" || cells[1].startsWith(u'-'))
            continue;
        const QString language = cells[1].trimmed();
        const QString avoided = cells[2].trimmed();
        const TsFile ts = readTs(QStringLiteral(QUILLMOOR_TS_FOLDER "/quillmoor_") + language + QStringLiteral(".ts"));
        ASSERT_FALSE(ts.isEmpty()) << language.toStdString();
        ++checked;
        for (const auto &texts : ts) {
            for (auto entry = texts.cbegin(); entry != texts.cend(); ++entry) {
                for (const QString &form : entry->forms)
                    EXPECT_FALSE(form.contains(avoided, Qt::CaseInsensitive))
                        << language.toStdString() << ": \"" << form.toStdString() << "\" says \"" << avoided.toStdString()
                        << "\"; the glossary says \"" << cells[3].trimmed().toStdString() << "\"";
            }
        }
    }
    EXPECT_GE(checked, 5);
}

// French puts a no-break space before : ; ? ! and inside « », so that a
// line never breaks before them.
TEST(FrenchTypography, NoBreakBeforeTheHighPunctuation)
{
    static const QRegularExpression breakable(QStringLiteral("[ \\t](?=[:;?!»])|« "));
    const TsFile ts = readTs(QStringLiteral(QUILLMOOR_TS_FOLDER "/quillmoor_fr.ts"));
    ASSERT_FALSE(ts.isEmpty());
    for (const auto &texts : ts) {
        for (auto entry = texts.cbegin(); entry != texts.cend(); ++entry) {
            for (const QString &form : entry->forms)
                EXPECT_FALSE(form.contains(breakable)) << "\"" << form.toStdString() << "\"";
        }
    }
}

// Each value is both the suffix of the file name and the language the file must declare. A new
// translation is checked only once it is added here.
INSTANTIATE_TEST_SUITE_P(EachLanguage, TranslationFiles,
                         ::testing::Values("de", "es", "fr", "it", "pl", "pt_BR"));

} // namespace
