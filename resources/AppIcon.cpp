#include "resources/AppIcon.h"

#include "core/ProductIdentity.h"
#include "platform/widgets/DeferredIconEngine.h"

#include <QGuiApplication>
#include <QtGlobal>

// Outside any namespace, as the resource macro requires.
void registerAppIconResource() {
    Q_INIT_RESOURCE(resources);
}

QIcon builtInAppIcon() {
    registerAppIconResource();
    return QIcon(QLatin1String(kAppIconPath));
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
    // size is drawn from the SVG once, not once per user of the icon.
    if (const QIcon shared = QGuiApplication::windowIcon(); !shared.isNull()) {
        return shared;
    }
    return themedAppIcon();
}
