#pragma once

#include <QObject>

class QMimeData;
class QWidget;

namespace quillmoor {

// Takes a drag of a table file over a window and every text box in it, so
// that a table dropped anywhere on the window opens, and its path never goes
// into a box as text. Anything else dragged is left to the widgets.
class TableDrop : public QObject
{
    Q_OBJECT

public:
    explicit TableDrop(QWidget *window);

    // Off while a command runs: nothing is taken then.
    void setAvailable(bool available) { m_available = available; }

    // The first file a drag carries, as an absolute path, when it is a local
    // plain file; empty otherwise.
    static QString firstTable(const QMimeData *data);

signals:
    // Once the drop has ended (the program the files came from waits until
    // then): the first file, and how many more were dropped with it.
    void dropped(const QString &path, qsizetype others);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_available = true;
};

} // namespace quillmoor
