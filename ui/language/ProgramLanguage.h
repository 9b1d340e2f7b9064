#pragma once

#include "Languages.h"

#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

namespace quillmoor {

// The languages the program is translated into, each named in itself, as
// the language menu lists them. English is the source; only its plural
// forms have a file.
using ShippedLanguage = Language;
inline constexpr const auto &ShippedLanguages = Languages;

// English, as a language code: only its plural forms are installed.
inline constexpr std::string_view SourceLanguage = "en";

// The translations installed in the application: the program's own
// quillmoor_<code>.qm and Qt's qtbase_<code>.qm, which translates the
// standard buttons and dialogs; for English, quillmoor_en.qm with the plural
// forms of the texts that say a count. Installing them sends every widget a
// QEvent::LanguageChange.
namespace ProgramLanguage {

// The folder of the program's translations beside the program.
QString folderOf(const QString &appDir);

// The shipped language the desktop asks for (`uiLanguages` in order of
// preference, as QLocale::system() gives them: LANGUAGE, LC_MESSAGES or LANG,
// the Windows UI language), or SourceLanguage when none of them is shipped.
QString systemLanguage(const QStringList &uiLanguages);

// Installs `code` (SourceLanguage, or a shipped language) from `folder`; an
// empty code is the system's language. A file of `folder` is read only when
// it has the bytes the build made (CheckedTranslator): a missing or damaged
// file of the program leaves it in English. Qt's own are looked for beside
// the program's, checked the same way, and only when there are none there
// where Qt keeps them, as the system's own. Returns the language now shown.
QString install(const QString &code, const QString &folder);

// The language installed last; SourceLanguage before any.
QString current();

// The user's choice, kept in the program's settings: empty for the
// system's language.
QString storedChoice();
void storeChoice(const QString &code);

} // namespace ProgramLanguage

} // namespace quillmoor
