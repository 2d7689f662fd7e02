#include "resources/AppIcon.h"

#include "core/ProductIdentity.h"

#include <QtGlobal>

// Outside any namespace, as the resource macro requires.
void registerAppIconResource() {
    Q_INIT_RESOURCE(resources);
}

QIcon appIcon() {
    registerAppIconResource();
    return QIcon::fromTheme(QString::fromUtf8(product::kAppId), QIcon(QLatin1String(kAppIconPath)));
}
