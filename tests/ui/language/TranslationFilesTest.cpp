// The shipped translations against the texts of the sources: lupdate reads
// the sources afresh, and every text it finds must be in each .ts file with
// a finished translation that keeps the text's placeholders.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

struct Entry
{
    QString translation; // a plural's forms joined by new lines
    QString type; // "unfinished", "vanished", "obsolete" or empty
    QStringList forms; // a plural's, one per form of the language
};

// By context, then source text.
using TsFile = QMap<QString, QMap<QString, Entry>>;

TsFile readTs(const QString &path, QString *language = nullptr)
{
    TsFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"TS" && language)
            *language = xml.attributes().value(QStringLiteral("language")).toString();
        else if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation") {
            Entry entry;
            entry.type = xml.attributes().value(QStringLiteral("type")).toString();
            // A plural holds its forms; any other text is the translation.
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"translation")) {
                if (xml.isCharacters())
                    entry.translation += xml.text();
                else if (xml.isStartElement() && xml.name() == u"numerusform")
                    entry.forms.append(xml.readElementText());
            }
            if (!entry.forms.isEmpty())
                entry.translation = entry.forms.join(QLatin1Char('\n'));
            result[context][source] = entry;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return result;
}

// The texts of the sources, as lupdate finds them now.
TsFile freshTemplate(const QString &folder)
{
    const QString ts = folder + QStringLiteral("/fresh.ts");
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(QUILLMOOR_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("@" QUILLMOOR_TEXT_SOURCES), QStringLiteral("-ts"), ts});
    EXPECT_TRUE(lupdate.waitForFinished(120'000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
    return readTs(ts);
}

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

// How many forms a plural has in `language`, as Qt Linguist counts them.
qsizetype pluralForms(const QString &language)
{
    return language == QLatin1String("pl") ? 3 : 2;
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
            EXPECT_FALSE(found->translation.trimmed().isEmpty()) << where << " has no translation";
            if (!text->forms.isEmpty()) {
                EXPECT_EQ(found->forms.size(), pluralForms(language)) << where << " has another count of plural forms";
                for (const QString &form : found->forms) {
                    EXPECT_FALSE(form.isEmpty()) << where << " has an empty plural form";
                    EXPECT_TRUE(form.contains(QLatin1String("%n"))) << where << " -> \"" << form.toStdString() << "\"";
                }
            }
            EXPECT_EQ(placeholders(found->translation), placeholders(text.key()))
                << where << " -> \"" << found->translation.toStdString() << "\"";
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

INSTANTIATE_TEST_SUITE_P(EachLanguage, TranslationFiles,
                         ::testing::Values("de", "es", "fr", "it", "pl", "pt_BR"));

} // namespace
