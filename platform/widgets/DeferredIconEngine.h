#pragma once

#include <QIcon>
#include <QIconEngine>
#include <functional>

// Stands in for an icon that is made when it is first drawn or measured.
// Given sizes, it offers only those: a scalable icon otherwise leaves Qt to
// draw it at sizes of its own choosing (a window's icon at up to 128 px, all
// sent to the window manager).
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make, QList<QSize> sizes = {});

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    const QIcon& icon();

    std::function<QIcon()> m_make;
    QIcon m_icon;
    QList<QSize> m_sizes;
};
