#pragma once

#include <QCoreApplication>
#include <QString>

namespace quillmoor::SoundTexts {

// Each in the language in use, as the other tables' texts (see toQString).

// Menu > the folder of the open file's commentary sounds.
inline QString folderEntry() { return QCoreApplication::translate("Quillmoor", "Co&mmentary folder…"); }
inline QString folderDialogTitle() { return QCoreApplication::translate("Quillmoor", "Commentary folder"); }

// The table window: its status line, its menu and dock of the sounds.
inline QString folderStatus(const QString &folder) { return QCoreApplication::translate("Quillmoor", "Commentary folder: %1").arg(folder); }
inline QString noFolderStatus() { return QCoreApplication::translate("Quillmoor", "No commentary folder"); }
inline QString soundsMenu() { return QCoreApplication::translate("Quillmoor", "&Sounds"); }
inline QString numbersTitle() { return QCoreApplication::translate("Quillmoor", "Sound Numbers"); }

// The shortcuts' entries, in the window's actions.
inline QString playFirstEntry() { return QCoreApplication::translate("Quillmoor", "Play &First Sound"); }
inline QString playSecondNameEntry() { return QCoreApplication::translate("Quillmoor", "Play &Second-Name Sound"); }

// A value box's context menu: "Play unnamed_1421.adx".
inline QString playFileEntry(const QString &fileName) { return QCoreApplication::translate("Quillmoor", "Play %1").arg(fileName); }
// The same entry, disabled, when the box names no file.
inline QString playNothingEntry() { return QCoreApplication::translate("Quillmoor", "Play (no sound number)"); }

// Offered in a value box's context menu, as for a record just added.
inline QString useNextFreeEntry(int number) { return QCoreApplication::translate("Quillmoor", "Use Next Free Number (%1)").arg(number); }

inline QString noNumber() { return QCoreApplication::translate("Quillmoor", "There is no sound number to play."); }
inline QString namesNoFile(const QString &value)
{
    return QCoreApplication::translate("Quillmoor", "The value %1 names no sound file.").arg(value);
}

} // namespace quillmoor::SoundTexts
