// Each text that says a count, in every language, for counts whose forms
// differ between the languages: the compiled translation, read through Qt's
// own plural rules, gives the form of the .ts file each language's grammar
// asks for.
#include "Catalogue.h"
#include "TsReading.h"

#include <QTranslator>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace quillmoor::test;

constexpr std::array<int, 5> Counts{0, 1, 2, 5, 22};

struct Language
{
    const char *code;
    // For each of Counts, the index of its form in the .ts file.
    std::array<int, 5> form;
    int forms;
};

// One, other; French and Brazilian Portuguese say 0 in the singular; Polish
// has one, few (2-4, 22-24 ...) and many (0, 5-21 ...).
constexpr std::array<Language, 7> Languages{{
    {"en", {1, 0, 1, 1, 1}, 2},
    {"de", {1, 0, 1, 1, 1}, 2},
    {"es", {1, 0, 1, 1, 1}, 2},
    {"it", {1, 0, 1, 1, 1}, 2},
    {"fr", {0, 0, 1, 1, 1}, 2},
    {"pt_BR", {0, 0, 1, 1, 1}, 2},
    {"pl", {2, 0, 1, 2, 1}, 3},
}};

class PluralForms : public ::testing::TestWithParam<Language>
{
};

TEST_P(PluralForms, GiveEachCountItsForm)
{
    const Language &language = GetParam();
    const QString name = QStringLiteral("quillmoor_") + QString::fromLatin1(language.code);
    const TsFile ts = readTs(QStringLiteral(QUILLMOOR_TS_FOLDER "/") + name + QStringLiteral(".ts"));
    QTranslator translator;
    ASSERT_TRUE(translator.load(name, QStringLiteral(QUILLMOOR_TRANSLATIONS_DIR)));

    int counted = 0;
    for (auto context = ts.cbegin(); context != ts.cend(); ++context) {
        for (auto text = context->cbegin(); text != context->cend(); ++text) {
            if (!text->numerus)
                continue;
            ++counted;
            const std::string where = std::string(language.code) + ": \"" + text.key().toStdString() + "\"";
            ASSERT_EQ(text->forms.size(), language.forms) << where;
            const QByteArray context8 = context.key().toUtf8();
            const QByteArray source8 = text.key().toUtf8();
            for (std::size_t i = 0; i < Counts.size(); ++i) {
                EXPECT_EQ(translator.translate(context8.constData(), source8.constData(), nullptr, Counts[i]),
                          text->forms[language.form[i]])
                    << where << " for " << Counts[i];
            }
        }
    }
    // Every language has the same texts that say a count; English only those.
    const TsFile english = readTs(QStringLiteral(QUILLMOOR_TS_FOLDER "/quillmoor_en.ts"));
    int inEnglish = 0;
    for (const auto &texts : english)
        inEnglish += int(texts.size());
    EXPECT_EQ(counted, inEnglish);
    EXPECT_GE(counted, 10);
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, PluralForms, ::testing::ValuesIn(Languages),
                         [](const ::testing::TestParamInfo<Language> &info) { return std::string(info.param.code); });

// The companion reads its texts from a catalogue the build makes of the
// same files, with plural rules of its own (it has no Qt): for every text
// that says a count, in every language, it says what Qt would.
TEST_P(PluralForms, AreTheCompanionsToo)
{
    const Language &language = GetParam();
    const QString name = QStringLiteral("quillmoor_") + QString::fromLatin1(language.code);
    QTranslator translator;
    ASSERT_TRUE(translator.load(name, QStringLiteral(QUILLMOOR_TRANSLATIONS_DIR)));
    quillmoor::cli::setMessageLanguage(language.code);
    int counted = 0;
    for (const auto *entry = quillmoor::cli::catalogueBegin(); entry != quillmoor::cli::catalogueEnd(); ++entry) {
        if (!entry->numerus)
            continue;
        ++counted;
        const std::string source(entry->source);
        for (const int count : {0, 1, 2, 3, 5, 11, 12, 21, 22, 25, 101, 102, 112}) {
            const QString expected = translator.translate("quillmoor-cli", source.c_str(), nullptr, count)
                                         .replace(QStringLiteral("%n"), QString::number(count));
            EXPECT_EQ(QString::fromStdString(quillmoor::cli::translate("quillmoor-cli", source, nullptr, count)),
                      expected)
                << language.code << ": \"" << source << "\" for " << count;
        }
    }
    quillmoor::cli::setMessageLanguage("en");
    EXPECT_GE(counted, 4);
}

// The forms a reader expects, so that forms in the wrong order are found.
TEST(PluralForms, ReadAsEachLanguageSaysTheCount)
{
    struct Case
    {
        const char *language;
        const char *source;
        int count;
        const char *expected;
    };
    const Case cases[] = {
        {"en", "ID %1 has %n records.", 1, "ID %1 has %n record."},
        {"en", "ID %1 has %n records.", 0, "ID %1 has %n records."},
        {"en", "%n columns", 1, "%n column"},
        {"de", "ID %1 has %n records.", 1, "ID %1 hat %n Datensatz."},
        {"fr", "ID %1 has %n records.", 0, "L'ID %1 a %n enregistrement."},
        {"pt_BR", "ID %1 has %n records.", 2, "O ID %1 tem %n registros."},
        {"pl", "ID %1 has %n records.", 22, "ID %1 ma %n rekordy."},
        {"pl", "ID %1 has %n records.", 5, "ID %1 ma %n rekordów."},
        {"es", "%n rows", 1, "%n fila"},
        {"it", "%n rows", 5, "%n righe"},
    };
    for (const Case &c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral("quillmoor_") + QString::fromLatin1(c.language),
                                    QStringLiteral(QUILLMOOR_TRANSLATIONS_DIR)));
        EXPECT_EQ(translator.translate("Quillmoor", c.source, nullptr, c.count), QString::fromUtf8(c.expected))
            << c.language << " " << c.count;
    }
}

} // namespace
