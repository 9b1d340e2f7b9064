#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillmoor {

class SoundNumbers;

// Shows a SoundNumbers: the files no record uses, the numbers records name
// with no file, the numbers two or more teams share, and the next free
// number. Activating a number that has a file asks for it to be played;
// activating one with no file asks for the first record that names it.
// Its Add Sound… button, and a sound file dropped onto it, ask for a sound
// to be added to the folder.
class SoundNumbersView final : public QWidget
{
    Q_OBJECT

public:
    // `numbers` must outlive this widget.
    explicit SoundNumbersView(SoundNumbers &numbers, QWidget *parent = nullptr);

    // The three groups, in this order, for tests and the table window.
    enum Group { Unused, Missing, Shared };
    QTreeWidgetItem *group(Group which) const;
    QString summary() const;
    QString nextFreeText() const;
    QPushButton *addButton() const { return m_add; }

signals:
    void playRequested(int number);
    // `row` is the record's position in the table.
    void recordRequested(int row);
    // `file` empty: the user is to choose one.
    void addRequested(const QString &file);

private:
    void refresh();
    void activated(QTreeWidgetItem *item);

    SoundNumbers &m_numbers;
    QLabel *m_summary = nullptr;
    QLabel *m_nextFree = nullptr;
    QTreeWidget *m_tree = nullptr;
    QPushButton *m_add = nullptr;
};

} // namespace quillmoor
