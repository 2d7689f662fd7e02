#include "ui/PausedBellIcon.h"

#include "resources/AppIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

QRect middleSquare(const QSize& size) {
    const int side = std::min(size.width(), size.height());
    return {(size.width() - side) / 2, (size.height() - side) / 2, side, side};
}

// A dark disc with a light rim and two light bars: visible on any panel
// colour, and still two bars at 16 pixels. The mark alone says "paused": a
// faded bell would vanish on a light panel.
void drawPauseMark(QPainter& painter, const QRectF& box) {
    const qreal d = box.width();
    const qreal rim = std::max(1.0, d / 12);
    painter.setPen(QPen(QColor(0xf4, 0xf4, 0xf4), rim));
    painter.setBrush(QColor(0x30, 0x30, 0x30));
    painter.drawEllipse(box.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2));
    const qreal barWidth = std::max(1.0, d * 0.16);
    const qreal barHeight = d * 0.46;
    const qreal gap = std::max(1.0, d * 0.12);
    const qreal top = box.center().y() - barHeight / 2;
    const qreal left = box.center().x() - gap / 2 - barWidth;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf4, 0xf4, 0xf4));
    painter.drawRect(QRectF(left, top, barWidth, barHeight));
    painter.drawRect(QRectF(left + barWidth + gap, top, barWidth, barHeight));
}

class PausedBellEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawImage(rect, pausedBellImage((QSizeF(rect.size()) * scale).toSize()));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return QPixmap::fromImage(pausedBellImage(size));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new PausedBellEngine; }
    QString key() const override { return QStringLiteral("PausedBell"); }
};

} // namespace

QRect pauseMarkRect(const QSize& size) {
    const QRect square = middleSquare(size);
    // Large enough to read at 16 px (9 px), small enough to leave the bell
    // recognisable.
    const int side = (square.width() * 9 + 15) / 16;
    return {square.right() + 1 - side, square.bottom() + 1 - side, side, side};
}

QImage pausedBellImage(const QSize& size) {
    registerAppIconResource();
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (size.isEmpty()) {
        return image;
    }
    {
        // Drawn by the SVG icon engine, a plugin, which a clock that is never
        // paused then never loads; nor the SVG library with it.
        const QRect square = middleSquare(size);
        const QIcon bell{QLatin1String(kAppIconPath)};
        QPainter painter(&image);
        painter.drawPixmap(square.topLeft(), bell.pixmap(square.size(), 1.0));
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawPauseMark(painter, pauseMarkRect(size));
    return image;
}

QIcon pausedBellIcon() {
    return QIcon(new PausedBellEngine);
}
