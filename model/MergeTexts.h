#pragma once

#include "DocumentTexts.h"
#include "RelinkMerge.h"

#include <array>
#include <string_view>

namespace quillmoor {

// The merge model's texts: its columns and what its cells are.
namespace MergeTexts {

inline constexpr std::string_view BaseTitle = QT_TRANSLATE_NOOP("Quillmoor", "Base");
inline constexpr std::string_view ResultTitle = QT_TRANSLATE_NOOP("Quillmoor", "Result");
// The columns of a record's presence, beside those of its fields.
inline constexpr std::string_view RecordTitle = QT_TRANSLATE_NOOP("Quillmoor", "Record");
inline constexpr std::string_view Present = QT_TRANSLATE_NOOP("Quillmoor", "Present");
inline constexpr std::string_view Absent = QT_TRANSLATE_NOOP("Quillmoor", "Absent");

// What a cell is, by MergeKind, for its tip, the legend and screen readers.
inline constexpr std::array<std::string_view, 6> KindNames{
    QT_TRANSLATE_NOOP("Quillmoor", "Unchanged"),
    QT_TRANSLATE_NOOP("Quillmoor", "Taken from one mod"),
    QT_TRANSLATE_NOOP("Quillmoor", "Agreeing"),
    QT_TRANSLATE_NOOP("Quillmoor", "Conflict"),
    QT_TRANSLATE_NOOP("Quillmoor", "Added"),
    QT_TRANSLATE_NOOP("Quillmoor", "Dropped"),
};
inline constexpr std::string_view Unsettled = QT_TRANSLATE_NOOP("Quillmoor", "Conflict, not settled yet");
inline constexpr std::string_view Chosen = QT_TRANSLATE_NOOP("Quillmoor", "Conflict, settled by your choice");

// Each kind's mark before a cell's value, so that no cell is told by its
// colour alone; by MergeKind, then the mark of a conflict left.
inline constexpr std::array<std::string_view, 6> KindMarks{"", "*", "=", "!", "+", "-"};
inline constexpr std::string_view UnsettledMark = "?";

inline QString kindName(MergeKind kind)
{
    return toQString(KindNames[std::size_t(kind)]);
}

} // namespace MergeTexts

} // namespace quillmoor
