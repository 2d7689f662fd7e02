#include "core/ClockSettings.h"

#include "core/AppError.h"
#include "core/ErrorTexts.h"

#include <optional>

ClockSettings::ClockSettings() {
    for (const SettingSpec& spec : kSettings) {
        const QString text = QLatin1String(spec.defaultText);
        m_texts.insert(spec.id, text);
        m_numbers.insert(spec.id, spec.kind == SettingKind::Text ? 0 : text.toInt());
    }
}

namespace {

// The keys added after the six: a value of theirs that cannot be read is
// their default, never an error.
bool isBellKey(const QString& name) {
    for (const char* key : {quiet::kEnabledKey, quiet::kFromKey, quiet::kToKey, quiet::kDaysKey,
                            quiet::kPausedUntilKey, quiet::kVolumeKey, quiet::kIntervalKey}) {
        if (name.compare(QLatin1String(key), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

// A returning user's settings name the mode; a first run's do not yet.
QString storedMode(const SettingsList& list) {
    return list.value(settingKey(Setting::Mode));
}

} // namespace

bool ClockSettings::holdsReturningUser(SettingsBackend& backend) {
    try {
        SettingsList list;
        for (const StoredValue& stored : backend.openStore()->readValues()) {
            if (stored.text) {
                list.setValue(stored.name, *stored.text);
            }
        }
        return !storedMode(list).isEmpty();
    } catch (const AppError&) {
        return false;
    }
}

void ClockSettings::load(SettingsBackend& backend, SettingsDisplay& display, const QDateTime& now) {
    m_list = std::make_unique<SettingsList>();
    m_store = backend.openStore();
    QList<StoredValue> values;
    std::optional<UnreadableStore> unreadable;
    try {
        values = m_store->readValues();
    } catch (const UnreadableStore& error) {
        // The clock runs as at a first run, and says why once the defaults
        // are shown; what is there is left as it is, never written over.
        unreadable = error;
        m_storeUnreadable = true;
    }
    // The new keys first: the checks below may stop the load part way.
    SettingsList bellValues;
    for (const StoredValue& stored : values) {
        if (stored.text && isBellKey(stored.name)) {
            bellValues.setValue(stored.name, *stored.text);
        }
    }
    m_bells =
        quiet::readBellSettings([&](const QString& key) { return bellValues.value(key); }, now);
    if (quiet::pauseOver(m_bells.pausedUntil, now)) {
        m_bells.pausedUntil = QDateTime();
    }
    for (const StoredValue& stored : values) {
        if (!stored.text) {
            if (isBellKey(stored.name)) {
                continue;
            }
            throw AppError(errors::invalidDataType(stored.name));
        }
        m_list->setValue(stored.name, *stored.text);
    }

    const QString mode = storedMode(*m_list);
    if (!mode.isEmpty()) {
        // A returning user.
        display.showNumber(Setting::TimesPerDay,
                           toInteger(m_list->value(settingKey(Setting::TimesPerDay))));
        display.showText(Setting::Bell, m_list->value(settingKey(Setting::Bell)));
        display.showText(Setting::Quarter, m_list->value(settingKey(Setting::Quarter)));
        try {
            for (const Setting minutes : {Setting::SittingMinutes, Setting::WalkingMinutes}) {
                display.showNumber(minutes, toInteger(m_list->value(settingKey(minutes))));
            }
        } catch (const AppError&) {
            // Both lengths are appended as shown; the unreadable lines stay
            // first and hide them until the next save.
            for (const Setting minutes : {Setting::SittingMinutes, Setting::WalkingMinutes}) {
                m_list->add(settingKey(minutes) + QLatin1Char('=') + text(minutes));
            }
        }
        m_startMinimized = true;
        m_changed = true;
        display.showMode(modes::fromStoredName(mode));
    } else {
        // A first run: every setting as its control shows it.
        for (const SettingSpec& spec : kSettings) {
            const QString value =
                spec.id == Setting::Mode ? modes::storedName(Mode::Hourly) : text(spec.id);
            m_list->add(QLatin1String(spec.key) + QLatin1Char('=') + value);
        }
        m_startMinimized = false;
        display.showMode(Mode::Hourly);
    }
    if (unreadable) {
        throw *unreadable;
    }
}

void ClockSettings::save() {
    if (!m_changed || !m_list || !m_store || m_storeUnreadable) {
        return;
    }
    for (const SettingSpec& spec : kSettings) {
        const QString key = QLatin1String(spec.key);
        m_store->writeString(key, m_list->value(key));
    }
    m_store->commit();
}

void ClockSettings::saveBells() {
    if (!m_store || m_storeUnreadable) {
        return;
    }
    for (const auto& [key, text] : quiet::bellSettingsValues(m_bells)) {
        m_store->writeString(key, text);
    }
    m_store->commit();
}

void ClockSettings::changed(Setting setting, const QString& text, int value) {
    m_texts.insert(setting, text);
    m_numbers.insert(setting, value);
    const SettingSpec& spec = settingSpec(setting);
    setListValue(setting, spec.kind == SettingKind::Count ? QString::number(value) : text);
    m_changed = true;
}

void ClockSettings::modeApplied(Mode mode, bool byUser) {
    setListValue(Setting::Mode, modes::storedName(mode));
    if (byUser) {
        m_changed = true;
    }
}

void ClockSettings::setListValue(Setting setting, const QString& value) {
    if (m_list) {
        m_list->setValue(settingKey(setting), value);
    }
}
