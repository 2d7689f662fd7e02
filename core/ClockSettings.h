#pragma once

// The settings as the clock keeps them: one value for each, read from the
// store at creation, kept current by the user's edits, written back on
// close; and the Name=Value list the store is written from.

#include "core/Mode.h"
#include "core/QuietTime.h"
#include "core/SettingsList.h"
#include "core/SettingsTable.h"
#include "core/StorePorts.h"

#include <array>
#include <functional>
#include <memory>

// Where the load shows what the clock holds. Showing a value is no edit of
// it: the display reports nothing back.
class SettingsDisplay {
public:
    virtual ~SettingsDisplay() = default;
    // `text` as the setting's control shows it; a number's is in decimal.
    virtual void showValue(Setting setting, const QString& text) = 0;
    virtual void showMode(Mode mode) = 0;
};

class ClockSettings {
public:
    // The window's settings, the first of the table.
    static constexpr std::size_t kWindowSettings = 6;

    ClockSettings();

    // Raises AppError where a stored value cannot be read; the values held
    // and shown until then stay. The quiet hours, the pause and the volume
    // are read leniently, before anything can fail: an unreadable one is its
    // default. `now` decides whether a stored pause still holds. The loaded
    // mode is shown, then handed to `applyMode`, last. A store that cannot be
    // read at all loads as a first run's, raises its UnreadableStore after
    // that, and is never saved to.
    void load(SettingsBackend& backend, SettingsDisplay& display, const QDateTime& now,
              const std::function<void(Mode)>& applyMode = {});
    // Writes the saved keys when something changed since the start.
    void save();

    // The quiet hours, the pause and the volume. They have their own save,
    // when the user confirms them or the pause changes; save() leaves them.
    const quiet::BellSettings& bells() const { return m_bells; }
    void setPreferences(const quiet::Preferences& preferences) {
        if (preferences.intervalMinutes != m_bells.preferences.intervalMinutes) {
            m_bells.intervalStored = true;
        }
        if (preferences.presence != m_bells.preferences.presence) {
            m_bells.presenceStored = true;
        }
        if (preferences.visualBell != m_bells.preferences.visualBell) {
            m_bells.visualBellStored = true;
        }
        m_bells.preferences = preferences;
    }
    void setPausedUntil(const QDateTime& until) { m_bells.pausedUntil = until; }
    // Raises AppError as save() does.
    void saveBells();

    // The user edited a setting's text: it is held as typed.
    void edit(Setting setting, const QString& text);
    // The selected mode was applied; `byUser` marks the settings changed.
    void modeApplied(Mode mode, bool byUser);
    // Told of every window setting whose value changed, by an edit or by
    // the load, before the display shows it.
    void setChangeHandler(std::function<void(Setting)> handler) {
        m_changeHandler = std::move(handler);
    }

    // The text a setting holds (the mode's: the stored name of the mode
    // last applied), and what a number's text reads as.
    QString text(Setting setting) const;
    int number(Setting setting) const;

    // Whether the window starts hidden: a returning user's does.
    bool startsMinimized() const { return m_startMinimized; }
    // Whether `backend` holds a returning user's settings, whose window a
    // load will start hidden: read, not loaded, so that nothing is shown or
    // changed, for preparing the start. A store that cannot be read is a
    // first run's; one whose other values the load then refuses is not.
    static bool holdsReturningUser(SettingsBackend& backend);
    bool isChanged() const { return m_changed; }
    // The lines the saved keys are written from: the stored section as read,
    // with each change of a held value written into it. Null until the load
    // has begun.
    const SettingsList* list() const { return m_list.get(); }

private:
    // Holds a loaded value that differs from the one held, and shows it.
    void loadValue(Setting setting, const QString& text, SettingsDisplay& display);
    void store(Setting setting, const QString& text);
    void setListValue(Setting setting, const QString& value);

    quiet::BellSettings m_bells;
    std::unique_ptr<SettingsList> m_list;
    std::unique_ptr<SettingsStore> m_store;
    std::array<QString, kWindowSettings> m_values;
    std::function<void(Setting)> m_changeHandler;
    bool m_changed = false;
    bool m_startMinimized = false;
    bool m_storeUnreadable = false;
};
