#include "EditorSession.h"

#include "Button_XP.h"
#include "CsvCommands.h"
#include "EditJournal.h"
#include "EditorActions.h"
#include "FileCommands.h"
#include "IdListModel.h"
#include "IdListView.h"
#include "ListBox.h"
#include "RelinkDocument.h"
#include "RelinkTableModel.h"

#include <QLineEdit>

namespace quillmoor {

EditorSession::EditorSession(const QString &appDir, QObject *parent)
    : QObject(parent), m_document(std::make_unique<RelinkDocument>(appDir))
{
    // Each part hears the document's changes in the order it is made here:
    // the models first, so that the record editor finds the ID list's
    // entries of a change in place.
    m_tableModel = std::make_unique<RelinkTableModel>(*m_document);
    m_idList = std::make_unique<IdListModel>(*m_tableModel);
    m_journal = std::make_unique<EditJournal>(*m_document);
    m_csv = std::make_unique<CsvCommands>(*m_document);
    m_actions = std::make_unique<EditorActions>(*m_document, *m_csv);
}

EditorSession::~EditorSession()
{
    // Those that hear the document go before it, the last made first.
    m_files.reset();
    m_editor.reset();
    m_actions.reset();
    m_csv.reset();
    m_journal.reset();
    m_idList.reset();
    m_tableModel.reset();
}

void EditorSession::attach(QWidget &window, const RecordEditor::Controls &controls)
{
    m_editor = std::make_unique<RecordEditor>(*m_document, controls);
    RecordEditor *editor = m_editor.get();
    connect(controls.ids, &IdListView::Click, editor, &RecordEditor::idSelected);
    connect(controls.teams, &ListBox::Click, editor, &RecordEditor::teamSelected);
    for (QLineEdit *box : controls.values)
        connect(box, &QLineEdit::textChanged, editor, &RecordEditor::valueChanged);
    connect(controls.newId, &QLineEdit::textChanged, editor, &RecordEditor::newIdChanged);
    connect(controls.add, &Button_XP::Click, editor, [editor, &window] { editor->addRecord(&window); });

    m_files = std::make_unique<FileCommands>(*m_document, window);
    m_files->setSaveRefusal([editor] { return editor->saveRefusal(); });
    connect(m_files.get(), &FileCommands::busyChanged, m_actions.get(), &EditorActions::setBusy);
}

} // namespace quillmoor
