#pragma once

namespace quillmoor {

// A change of the open table, as the document announces it to whatever
// shows or keeps it. Rows that come, rows that go and a new table are told
// twice, before the table changes (done false) and after; values only
// after.
struct RecordsChange
{
    enum class Kind {
        Reset,    // an Open: the whole table, first and last unset
        Appended, // rows first..last at the end
        Removed,  // rows first..last leaving the end
        Values,   // rows first..last hold other values (one row: first == last)
    };

    Kind kind = Kind::Reset;
    bool done = true;
    int first = 0;
    int last = -1;

    // The change has happened (or, before it, is about to).
    bool is(Kind k) const { return kind == k && done; }
    bool isAbout(Kind k) const { return kind == k && !done; }
};

} // namespace quillmoor
