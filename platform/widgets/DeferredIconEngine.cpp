/*
 * Builds the real icon lazily, on the first paint, pixmap, size or name request, and forwards
 * every later request to it. The factory runs at most once; a clone copies whatever state the
 * engine has at that moment.
 */
#include "platform/widgets/DeferredIconEngine.h"

#include <QPainter>

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> make, QList<QSize> sizes)
    : m_make(std::move(make)), m_sizes(std::move(sizes)) {}

// Clearing m_make marks the icon as made, so later calls return the cached QIcon. A factory that
// returns a null icon leaves it null for good.
const QIcon& DeferredIconEngine::icon() {
    if (m_make) {
        m_icon = m_make();
        m_make = nullptr;
    }
    return m_icon;
}

void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state) {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return icon().pixmap(size, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                         qreal scale) {
    return icon().pixmap(size, scale, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return icon().actualSize(size, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    // A non-empty size list answers on its own and never forces the icon to be built.
    return m_sizes.isEmpty() ? icon().availableSizes(mode, state) : m_sizes;
}

QString DeferredIconEngine::iconName() {
    return icon().name();
}

QIconEngine* DeferredIconEngine::clone() const {
    return new DeferredIconEngine(*this);
}

QString DeferredIconEngine::key() const {
    return QStringLiteral("DeferredIconEngine");
}
