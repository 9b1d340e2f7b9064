#pragma once

#include "RecentFiles.h"

#include <QMenu>

namespace quillmoor {

// Menu > Recent files: the tables opened last, newest first, and Clear list.
// It is disabled while it is empty or while a command runs.
class RecentFilesMenu : public QMenu
{
    Q_OBJECT

public:
    RecentFilesMenu(const QString &title, QWidget *parent);

    void add(const QString &path);
    void remove(const QString &path);
    // The newest table's folder; empty when there is none.
    QString lastFolder() const { return m_files.lastFolder(); }

    // False while a command runs.
    void setAvailable(bool available);

signals:
    // The user picked the entry of `path`.
    void openRequested(const QString &path);

private:
    void rebuild();

    RecentFiles m_files;
    bool m_available = true;
};

} // namespace quillmoor
