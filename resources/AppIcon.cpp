#include "resources/AppIcon.h"

#include "core/ProductIdentity.h"
#include "platform/widgets/DeferredIconEngine.h"
#include "resources/AppIconPixels.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QtGlobal>

// Outside any namespace, as the resource macro requires.
void registerAppIconResource() {
    Q_INIT_RESOURCE(resources);
}

QIcon builtInAppIcon() {
    // Drawn by the build: the SVG engine is a plugin, and loading it, with
    // the SVG library, and drawing the SVG at every size the window and the
    // tray ask for would be most of what the icon costs at start.
    QIcon icon;
    for (const AppIconPixels& drawn : appIconPixels()) {
        const QImage image(reinterpret_cast<const uchar*>(drawn.pixels), drawn.side, drawn.side,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QIcon themedAppIcon() {
    return QIcon::fromTheme(QString::fromUtf8(product::kAppId), builtInAppIcon());
}

QIcon asWindowIcon(const QIcon& icon) {
    return QIcon(new DeferredIconEngine(
        [icon] { return icon; }, {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)}));
}

QIcon appIcon() {
    // The windows, the tray and the About box share one icon, so that each
    // size is made once, not once per user of the icon.
    if (const QIcon shared = QGuiApplication::windowIcon(); !shared.isNull()) {
        return shared;
    }
    return themedAppIcon();
}
