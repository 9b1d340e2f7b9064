/*
 * Puts off making an icon until something needs it. The overrides go through icon(), which runs
 * m_make on first use and keeps the result in m_icon; only key and clone leave the icon unmade.
 */
#include "DeferredIconEngine.h"

#include <utility>

namespace quillmoor {

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

QIcon &DeferredIconEngine::icon()
{
    // The optional tells "not made yet" from "made but empty", so a null icon is kept as well and
    // m_make is not run again.
    if (!m_icon)
        m_icon = m_make();
    return *m_icon;
}

void DeferredIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                                         qreal scale)
{
    return icon().pixmap(size, scale, mode, state);
}

void DeferredIconEngine::addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state)
{
    // Makes the icon first, so that the picture joins those from m_make.
    icon().addPixmap(pixmap, mode, state);
}

void DeferredIconEngine::addFile(const QString &fileName, const QSize &size, QIcon::Mode mode,
                                 QIcon::State state)
{
    icon().addFile(fileName, size, mode, state);
}

QString DeferredIconEngine::key() const
{
    return QStringLiteral("DeferredIconEngine");
}

QIconEngine *DeferredIconEngine::clone() const
{
    // The copy shares an icon that is already made. Otherwise it gets only m_make and runs it
    // itself when first asked, so original and copy may each make one.
    auto *copy = new DeferredIconEngine(m_make);
    copy->m_icon = m_icon;
    return copy;
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return icon().availableSizes(mode, state);
}

QString DeferredIconEngine::iconName()
{
    return icon().name();
}

bool DeferredIconEngine::isNull()
{
    // Whether the icon is empty is known only once it is made, so even this question makes it.
    return icon().isNull();
}

} // namespace quillmoor
