#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QMimeData;
class QWidget;

namespace quillmoor {

// Takes a drag of a sound file over a widget, where the widget says it may
// land; anything else dragged is left to the widget.
class SoundDrop final : public QObject
{
    Q_OBJECT

public:
    // Whether a sound may land at a position of the widget.
    using Accepts = std::function<bool(const QPoint &position)>;

    SoundDrop(QWidget *widget, Accepts accepts);

    // The first file a drag carries, as an absolute path, when it is a
    // local file of a kind the preview takes; empty otherwise.
    static QString soundFileIn(const QMimeData *data);

signals:
    // Once the drop has ended, so that the program the file came from is
    // not kept waiting by the dialog that follows.
    void dropped(const QString &path, const QPoint &position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Accepts m_accepts;
};

} // namespace quillmoor
