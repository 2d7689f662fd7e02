#pragma once

// The settings as the clock keeps them: the Name=Value list read from the
// store at creation, kept current by every change, written back on close.

#include "core/Mode.h"
#include "core/QuietTime.h"
#include "core/SettingsList.h"
#include "core/SettingsTable.h"
#include "core/StorePorts.h"

#include <QMap>
#include <memory>

// Where the load shows what it read. Every change of a control's text comes
// back as changed(), as the user's own edit does; the load relies on that.
class SettingsDisplay {
public:
    virtual ~SettingsDisplay() = default;
    virtual void showText(Setting setting, const QString& text) = 0;
    virtual void showNumber(Setting setting, int value) = 0;
    virtual void showMode(Mode mode) = 0;
};

class ClockSettings {
public:
    ClockSettings();

    // Raises AppError where a stored value cannot be read; the values shown
    // until then stay. The quiet hours, the pause and the volume are read
    // leniently, before anything can fail: an unreadable one is its default.
    // `now` decides whether a stored pause still holds. A store that cannot
    // be read at all loads as a first run's, raises its UnreadableStore
    // after that, and is never saved to.
    void load(SettingsBackend& backend, SettingsDisplay& display, const QDateTime& now);
    // Writes the saved keys when something changed since the start.
    void save();

    // The quiet hours, the pause and the volume. They have their own save,
    // when the user confirms them or the pause changes; save() leaves them.
    const quiet::BellSettings& bells() const { return m_bells; }
    void setPreferences(const quiet::Preferences& preferences) {
        if (preferences.intervalMinutes != m_bells.preferences.intervalMinutes) {
            m_bells.intervalStored = true;
        }
        m_bells.preferences = preferences;
    }
    void setPausedUntil(const QDateTime& until) { m_bells.pausedUntil = until; }
    // Raises AppError as save() does.
    void saveBells();

    // A control's text changed (`value` is what a number's spin edit reads).
    void changed(Setting setting, const QString& text, int value = 0);
    // The selected mode was applied; `byUser` marks the settings changed.
    void modeApplied(Mode mode, bool byUser);

    // The text a control shows now, and a number's value.
    QString text(Setting setting) const { return m_texts.value(setting); }
    int number(Setting setting) const { return m_numbers.value(setting); }

    // Whether the window starts hidden: a returning user's does.
    bool startsMinimized() const { return m_startMinimized; }
    // Whether `backend` holds a returning user's settings, whose window a
    // load will start hidden: read, not loaded, so that nothing is shown or
    // changed, for preparing the start. A store that cannot be read is a
    // first run's; one whose other values the load then refuses is not.
    static bool holdsReturningUser(SettingsBackend& backend);
    bool isChanged() const { return m_changed; }
    // Null until the load has begun.
    const SettingsList* list() const { return m_list.get(); }

private:
    void setListValue(Setting setting, const QString& value);

    quiet::BellSettings m_bells;
    std::unique_ptr<SettingsList> m_list;
    std::unique_ptr<SettingsStore> m_store;
    QMap<Setting, QString> m_texts;
    QMap<Setting, int> m_numbers;
    bool m_changed = false;
    bool m_startMinimized = false;
    bool m_storeUnreadable = false;
};
