/*
 * Returns an empty path, so the settings go to Qt's native store.
 */
#include "platform/SettingsLocation.h"

QString settingsFilePath() {
    return {};
}
