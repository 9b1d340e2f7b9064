#pragma once

#include <QObject>

class QLineEdit;

namespace quillmoor {

class ListBox;

// The search box's prompt, focus and keys: it starts with its prompt, its
// text is selected when the focus moves into it, and Up and Down step the
// team list's selection.
class SearchBoxKeys final : public QObject
{
    Q_OBJECT

public:
    SearchBoxKeys(QLineEdit &box, ListBox &teams);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit &m_box;
    ListBox &m_teams;
};

} // namespace quillmoor
