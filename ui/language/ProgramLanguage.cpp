#include "ProgramLanguage.h"

#include "CheckedTranslator.h"
#include "ProgramSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

namespace quillmoor::ProgramLanguage {

namespace {

const QString ChoiceKey = QStringLiteral("Language/choice");

// A language code of the tables as Qt's text; no translation, unlike the
// texts' toQString.
QString codeText(std::string_view code)
{
    return QString::fromUtf8(code.data(), qsizetype(code.size()));
}

bool isShipped(const QString &code)
{
    for (const ShippedLanguage &language : ShippedLanguages) {
        if (codeText(language.code) == code)
            return true;
    }
    return false;
}

struct Installed
{
    QPointer<QTranslator> program;
    QPointer<QTranslator> qt;
    QPointer<QTranslator> englishPlurals;
    QString language = codeText(SourceLanguage);
};

Installed &installed()
{
    static Installed state;
    return state;
}

void remove(QPointer<QTranslator> &translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// A translator of `file` from the program's `folder` when the build's digest
// vouches for it, else from `systemFolder` (none when empty), whose files
// are the system's own, as trusted as Qt's libraries beside them.
QTranslator *loaded(const QString &file, const QString &folder, const QString &systemFolder = {})
{
    auto checked = std::make_unique<CheckedTranslator>(QCoreApplication::instance());
    if (checked->loadChecked(file, folder))
        return checked.release();
    // A file of the program's folder that fails its check is never read, and
    // the system's is not looked for in its place.
    if (systemFolder.isEmpty() || QFileInfo::exists(QDir(folder).filePath(file + QStringLiteral(".qm"))))
        return nullptr;
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    return translator->load(file, systemFolder) ? translator.release() : nullptr;
}

// English is the texts' own language, but a count's form is not in the
// source ("%n records" is "1 record"): these come from quillmoor_en.
void installEnglishPlurals(const QString &folder)
{
    Installed &state = installed();
    state.englishPlurals = loaded(QStringLiteral("quillmoor_") + codeText(SourceLanguage), folder);
    if (state.englishPlurals)
        QCoreApplication::installTranslator(state.englishPlurals);
}

} // namespace

QString folderOf(const QString &appDir)
{
    return QDir(appDir).filePath(QStringLiteral("translations"));
}

QString systemLanguage(const QStringList &uiLanguages)
{
    for (QString name : uiLanguages) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
        if (language == codeText(SourceLanguage) || language == QLatin1String("c"))
            return codeText(SourceLanguage);
        if (isShipped(language))
            return language;
        // Portuguese of any country reads the Brazilian translation before English.
        if (language == QLatin1String("pt"))
            return QStringLiteral("pt_BR");
    }
    return codeText(SourceLanguage);
}

QString install(const QString &code, const QString &folder)
{
    Installed &state = installed();
    remove(state.program);
    remove(state.qt);
    remove(state.englishPlurals);
    state.language = codeText(SourceLanguage);
    const QString language = code.isEmpty() ? systemLanguage(QLocale::system().uiLanguages()) : code;
    // Dates and counts as the language chosen writes them; the system's
    // way for English and for the system's language.
    QLocale::setDefault(isShipped(code) ? QLocale(code) : QLocale::system());
    if (!QCoreApplication::instance())
        return state.language;
    QTranslator *program = isShipped(language) ? loaded(QStringLiteral("quillmoor_") + language, folder) : nullptr;
    if (!program) {
        installEnglishPlurals(folder);
        return state.language;
    }
    // Qt's standard buttons in the same language, where Qt has them.
    state.qt = loaded(QStringLiteral("qtbase_") + language, folder,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (state.qt)
        QCoreApplication::installTranslator(state.qt);
    state.program = program;
    QCoreApplication::installTranslator(program);
    state.language = language;
    return state.language;
}

QString current()
{
    return installed().language;
}

QString storedChoice()
{
    const QString code = programSettings()->value(ChoiceKey).toString();
    return code == codeText(SourceLanguage) || isShipped(code) ? code : QString();
}

void storeChoice(const QString &code)
{
    const std::unique_ptr<QSettings> store = programSettings();
    if (code.isEmpty())
        store->remove(ChoiceKey);
    else
        store->setValue(ChoiceKey, code);
    store->sync();
}

} // namespace quillmoor::ProgramLanguage
