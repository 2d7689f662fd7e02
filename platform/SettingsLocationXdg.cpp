#include "platform/SettingsLocation.h"

#include "core/ProductIdentity.h"

#include <QStandardPaths>

QString settingsFilePath() {
    // Where QSettings itself puts them on an XDG desktop.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + QString::fromUtf8(product::kOrganisation) + QLatin1Char('/') +
           QString::fromUtf8(product::kSettingsName) + QStringLiteral(".conf");
}
