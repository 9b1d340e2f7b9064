/*
 * Filters the drag and drop events of a window and its text boxes, and announces a dropped file by
 * signal. firstTable() decides for drags and drops alike, looking at the first URL alone; events
 * it finds no file in pass on to the widgets.
 */
#include "TableDrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace quillmoor {

TableDrop::TableDrop(QWidget *window) : QObject(window)
{
    window->setAcceptDrops(true);
    // findChildren() sees just the boxes that exist now, so the window's text boxes must be
    // created before this object.
    window->installEventFilter(this);
    // Text boxes take drops of text themselves, before the window sees them.
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        box->installEventFilter(this);
}

QString TableDrop::firstTable(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QFileInfo file(url.toLocalFile());
    // A folder or a missing file gives an empty path. Neither the file's name nor its contents are
    // checked here.
    return file.isFile() ? file.absoluteFilePath() : QString();
}

bool TableDrop::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so this cast fits both cases.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (firstTable(drag->mimeData()).isEmpty())
            return false;
        // While a command runs a table is refused, and never goes into a
        // box as text either.
        if (m_available)
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = firstTable(drop->mimeData());
        if (path.isEmpty())
            return false;
        if (!m_available) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        const qsizetype others = drop->mimeData()->urls().size() - 1;
        // Runs from the event loop after this handler has returned. The event and its data may be
        // gone by then, so path and count are captured by value; three files dropped give others =
        // 2.
        QTimer::singleShot(0, this, [this, path, others] { emit dropped(path, others); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace quillmoor
