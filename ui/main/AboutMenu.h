#pragma once

#include <QMenu>

#include <cstddef>

namespace quillmoor {

// Menu > About: the Visit entries, each opening its page, and the copyright
// notice; each entry named and with its shortcut as the settings give them.
class AboutMenu final : public QMenu
{
    Q_OBJECT

public:
    explicit AboutMenu(QWidget *window);

private:
    void visit(std::size_t entry);
    void showCopyright();

    QWidget *m_window;
};

} // namespace quillmoor
