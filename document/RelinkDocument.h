#pragma once

#include "FieldStep.h"
#include "FileIdentity.h"
#include "KeptRecords.h"
#include "RecordTable.h"
#include "RecordsChange.h"
#include "RelinkFileStore.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <chrono>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmoor {

struct PatchPlan;

// The relink table the user has open: every change to it goes through here,
// as one step on its undo stack, and it knows whether the table differs from
// the file as last opened or saved. Open and Save hand the files to its
// store (RelinkFileStore). Below the windows: it shows nothing itself, and
// says what went wrong through its results.
class RelinkDocument : public QObject
{
    Q_OBJECT

public:
    // Whether the table holds the file the user opened last.
    enum class FileState {
        None,   // nothing opened yet
        Loaded, // the last Open loaded its file
        Failed, // the last Open got past the file's existence and then failed
    };

    using Result = FileResult;
    using Confirm = RelinkFileStore::Confirm;

    // `appDir`: the program's folder (empty: the executable's).
    explicit RelinkDocument(const QString &appDir = {}, QObject *parent = nullptr);
    ~RelinkDocument() override;

    const RecordTable &table() const { return m_table; }
    const ProgramFolder &folder() const { return m_store.folder(); }
    QUndoStack &undoStack() { return m_undo; }

    FileState fileState() const { return m_state; }
    // The open file's name and path; empty before any Open.
    const QString &fileName() const { return m_fileName; }
    const QString &sourcePath() const { return m_sourcePath; }
    // The table differs from the file as last opened or saved.
    bool isModified() const { return m_modified; }

    // How long one run of the compression tool may take; tests shorten it.
    void setToolTimeLimit(std::chrono::milliseconds limit) { m_store.setToolTimeLimit(limit); }

    // Whether `P` lies in the work folder, where no user's file may live
    // (emptying the folder would delete it).
    bool isInWorkFolder(const QString &P) const { return m_store.isInWorkFolder(P); }

    // Open of the chosen file `P` named `T` (which exists): from here the
    // file opened before is gone, whatever becomes of this one; opening()
    // is raised before the table is touched.
    Result open(const QString &P, const QString &T);

    // Shows `records` as an Open of a file named `name` would, with no file
    // behind them (Save has nothing to write over): for tests and
    // measurements of what comes after the load.
    void openRecords(std::vector<RelinkRecord> records, const QString &name);

    // Save over the file last opened. `confirm` is asked before a file that
    // changed on disk, or that has other names, is replaced.
    Result save(const Confirm &confirm);

    // Empties the work folder and this document's work area.
    void clearWork() { m_store.clearWork(); }
    // This document's own folder for work files, ending in "/".
    QString workAreaPath() const { return m_store.workAreaPath(); }

    // A typing run that merges with no other edit: the edit is a step of
    // its own.
    static constexpr int OwnStep = std::numeric_limits<int>::min();

    // The value boxes' edit of record `row`, by the edit rule (editValuesOf). Edits
    // with the same `typingRun` on the same record are one undo step. An
    // edit that changes nothing is no step. False when no record takes it.
    bool editValues(std::int32_t row, std::int16_t Pole, std::int16_t FirstValue,
                    std::int16_t TwoValue, int typingRun = OwnStep);

    // Carries out `plan`, made for the table as it stands, as one undo step,
    // which keeps the changed fields rather than the plan itself. False,
    // changing nothing, when the plan is empty or no file is loaded.
    bool applyPlan(PatchPlan plan);

    // Puts a merge's result of `mods` mods in place of the table, as one
    // undo step. False, changing nothing, when no file is loaded, `merged`
    // holds no record or one that could not be appended (an ID below 1
    // beyond the table's end), or is the table as it stands.
    bool applyMerge(const std::vector<RelinkRecord> &merged, int mods);

    // The table as last opened or saved, kept as the records changed since:
    // how many it held, and the one at `row` (below savedCount()).
    std::int32_t savedCount() const { return m_savedCount; }
    const RelinkRecord &savedRecord(std::int32_t row) const;

    // How many records the table held when the file was opened; the records
    // after them were added since.
    std::int32_t openedCount() const { return m_openedCount; }

    // The records that differ from the file as opened, in table order: the
    // changed ones, then those added since (an edit undone, or changed back
    // by hand, counts as no change).
    std::vector<RelinkRecord> recordsChangedSinceOpen() const;

    // Appends a record for the ID `typed` in the new-ID box (typedNewId), as
    // one undo step. Returns the new ID, or 0 when nothing was added.
    std::int16_t addRecord(std::u16string_view typed);

signals:
    // Every change of the table: an Open (reset), rows appended or removed,
    // values changed by an edit, an import, an undo or a redo.
    void changed(const RecordsChange &change);
    // A step about one record (a value edit, an add) was done, undone or
    // redone, and that record is in the table: it is the one to show. Told
    // after the change itself.
    void stepOnRecord(int row);
    void modifiedChanged(bool modified);
    // The compression tool starts or ends a run.
    void toolRunning(bool running);

private:
    // The undo steps' ways into the table; only they change it.
    friend class RecordAddCommand;
    friend class RecordEditCommand;
    friend class RecordsImportCommand;
    friend class MergeApplyCommand;
    friend class RestoredStepCommand;
    void putRecord(std::int32_t row, const RelinkRecord &record);
    void changeValues(std::int32_t row, const RelinkRecord &values);
    void appendRecord(std::int16_t id);
    void dropLastRecord();
    // Many records at once, each announced as one range.
    void putRecords(std::span<const std::pair<std::int32_t, RelinkRecord>> records);
    // Each field to its new value, or back to its old one (`newValues`
    // false); `fields` are ordered by row, and a field set twice has the
    // same old value in both.
    void putFields(std::span<const FieldStep> fields, bool newValues);
    void reserveKept(std::span<const FieldStep> fields);
    void appendRecords(std::span<const RelinkRecord> records);
    void dropLastRecords(std::int32_t count);

    void announce(RecordsChange::Kind kind, bool done, int first = 0, int last = -1);
    void markSaved();
    void noteChange(std::int32_t row, const RelinkRecord &before);
    // The last row leaves the table, or a row is appended.
    void noteDeparture(std::int32_t row, const RelinkRecord &record);
    void noteArrival(std::int32_t row);
    void setDiffering(std::int32_t row, bool differs);
    void updateModified();
    const KeptRecords &savedRecords() const { return m_savedIsOpened ? m_openedRecords : m_savedRecords; }
    // The saved records become a store of their own, as the opened ones
    // are about to change.
    void unshareSaved();

    RecordTable m_table;
    RelinkFileStore m_store;
    QUndoStack m_undo;
    FileState m_state = FileState::None;
    QString m_sourcePath;
    QString m_fileName;
    FileIdentity m_openedFile;

    // Records as last saved, kept only for those changed or taken away
    // since; and which rows of them the table holds otherwise now. Until the
    // first Save they are the records as opened, kept once.
    std::int32_t m_savedCount = 0;
    KeptRecords m_savedRecords;
    bool m_savedIsOpened = false;
    std::vector<bool> m_differing;
    std::size_t m_differingCount = 0;
    bool m_modified = false;
    // The same since the file was opened.
    std::int32_t m_openedCount = 0;
    KeptRecords m_openedRecords;
};

} // namespace quillmoor
