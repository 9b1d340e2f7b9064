#pragma once

#include "RecordEditor.h"

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace quillmoor {

class CsvCommands;
class EditJournal;
class EditorActions;
class FileCommands;
class IdListModel;
class RelinkDocument;
class RelinkTableModel;

// What one editing window works on, below its form: the open table, its
// journal, its two item models, the record editor and the commands, wired
// together here. The window builds its form, with the ID list over
// idList(), and hands the session its controls; what the controls set off
// goes straight to the session's parts, so that nothing of the form can
// reach a part that is gone.
class EditorSession final : public QObject
{
    Q_OBJECT

public:
    // `appDir`: the program's folder (empty: the executable's).
    explicit EditorSession(const QString &appDir = {}, QObject *parent = nullptr);
    ~EditorSession() override;

    // The window's form: its controls for the record editor, the window for
    // the file commands' questions and messages. Called once. The status box
    // is the window's to connect, once it holds its words.
    void attach(QWidget &window, const RecordEditor::Controls &controls);

    RelinkDocument &document() const { return *m_document; }
    RelinkTableModel &tableModel() const { return *m_tableModel; }
    IdListModel &idList() const { return *m_idList; }
    EditJournal &journal() const { return *m_journal; }
    CsvCommands &csv() const { return *m_csv; }
    EditorActions &actions() const { return *m_actions; }
    // After attach().
    RecordEditor &editor() const { return *m_editor; }
    FileCommands &files() const { return *m_files; }

private:
    std::unique_ptr<RelinkDocument> m_document;
    std::unique_ptr<RelinkTableModel> m_tableModel;
    std::unique_ptr<IdListModel> m_idList;
    std::unique_ptr<EditJournal> m_journal;
    std::unique_ptr<CsvCommands> m_csv;
    std::unique_ptr<EditorActions> m_actions;
    std::unique_ptr<RecordEditor> m_editor;
    std::unique_ptr<FileCommands> m_files;
};

} // namespace quillmoor
