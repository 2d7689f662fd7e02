#pragma once

#include <QProxyStyle>

// The desktop's own style, whose standard pictures are fetched only when
// first drawn. Fetching the first of them reads the icon theme's whole index
// and loads every image format plugin, some 10 ms; a menu bar fetches its
// overflow arrow as it is made, though a window as narrow as the clock's
// never shows it, and the player bars' pictures need not hold up the
// window's appearing.
class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Over `base`, which it takes.
    explicit DeferredIconStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
