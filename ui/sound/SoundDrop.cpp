/*
 * Watches the drag events of one widget and takes over those whose first URL is a usable sound
 * file; the rest carry on to the widget. The path is worked out afresh from each event, so nothing
 * is remembered between entering, moving and dropping.
 */
#include "SoundDrop.h"

#include "SoundAdder.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace quillmoor {

SoundDrop::SoundDrop(QWidget *widget, Accepts accepts)
    : QObject(widget)
    , m_accepts(std::move(accepts))
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

QString SoundDrop::soundFileIn(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QFileInfo file(url.toLocalFile());
    // A folder fails isFile() even when its name ends in a sound suffix.
    return file.isFile() && SoundAdder::takesFile(file.fileName()) ? file.absoluteFilePath() : QString();
}

bool SoundDrop::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // QDropEvent is the base of the move and enter events too, so one cast serves all three
        // cases.
        auto *drag = static_cast<QDropEvent *>(event);
        const QString path = soundFileIn(drag->mimeData());
        if (path.isEmpty())
            return false;
        const QPoint position = drag->position().toPoint();
        // Entering, the drag is taken wherever it is, so that its moves
        // come here; each move then says whether it may land there.
        if (event->type() != QEvent::DragEnter && !m_accepts(position)) {
            drag->ignore();
            return true;
        }
        drag->acceptProposedAction();
        // The lambda copies path and position because the event is gone when the timer fires.
        if (event->type() == QEvent::Drop)
            QTimer::singleShot(0, this, [this, path, position] { emit dropped(path, position); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace quillmoor
