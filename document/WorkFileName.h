#pragma once

#include <QString>

namespace quillmoor {

// The name of the work copy of a user's file called `name`: the same name,
// shortened at the end of its stem when the name and the tool's suffixes
// (".unzlib", then ".zlib" and ".unzlib" again for Save's check) would pass
// the file system's limit for one name (255 bytes of UTF-8; 255 UTF-16
// units on Windows). The extension is kept. A file named like the work
// area's lock gets a "_" in front, so that its copy never takes the lock's
// place.
QString workCopyName(const QString &name);

// The lock of a window's work area, inside the area.
inline constexpr auto WorkAreaLockName = ".lock";

// The longest work copy name that still fits with every suffix.
inline constexpr int MaxWorkCopyNameUnits = 255 - int(sizeof(".unzlib.zlib.unzlib") - 1);

} // namespace quillmoor
