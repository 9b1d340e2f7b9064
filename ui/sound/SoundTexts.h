#pragma once

#include <QString>

namespace quillmoor::SoundTexts {

// Menu > the folder of the open file's commentary sounds.
inline QString folderEntry() { return QStringLiteral("Commentary folder\u2026"); }
inline QString folderDialogTitle() { return QStringLiteral("Commentary folder"); }

// The table window: its status line, its menu and dock of the sounds.
inline QString folderStatus(const QString &folder) { return QStringLiteral("Commentary folder: %1").arg(folder); }
inline QString noFolderStatus() { return QStringLiteral("No commentary folder"); }
inline QString soundsMenu() { return QStringLiteral("Sounds"); }
inline QString numbersTitle() { return QStringLiteral("Sound Numbers"); }

// The shortcuts' entries, in the window's actions.
inline QString playFirstEntry() { return QStringLiteral("Play First Sound"); }
inline QString playSecondNameEntry() { return QStringLiteral("Play Second-Name Sound"); }

// A value box's context menu: "Play unnamed_1421.adx".
inline QString playFileEntry(const QString &fileName) { return QStringLiteral("Play %1").arg(fileName); }
// The same entry, disabled, when the box names no file.
inline QString playNothingEntry() { return QStringLiteral("Play (no sound number)"); }

// Offered in a value box's context menu, as for a record just added.
inline QString useNextFreeEntry(int number) { return QStringLiteral("Use Next Free Number (%1)").arg(number); }

inline QString noNumber() { return QStringLiteral("There is no sound number to play."); }
inline QString namesNoFile(const QString &value)
{
    return QStringLiteral("The value %1 names no sound file.").arg(value);
}

} // namespace quillmoor::SoundTexts
