#include "core/ClockSettings.h"

#include "core/AppError.h"
#include "core/ErrorTexts.h"

#include <optional>

ClockSettings::ClockSettings() {
    for (std::size_t i = 0; i < kWindowSettings; ++i) {
        m_values[i] = QLatin1String(kSettings[i].defaultText);
    }
}

namespace {

// The keys added after the six: a value of theirs that cannot be read is
// their default, never an error.
bool isLenientKey(const QString& name) {
    const SettingSpec* spec = settingNamed(name);
    return spec && spec->kind == SettingKind::Lenient;
}

std::size_t indexOf(Setting setting) {
    return static_cast<std::size_t>(setting);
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

void ClockSettings::load(SettingsBackend& backend, SettingsDisplay& display, const QDateTime& now,
                         const std::function<void(Mode)>& applyMode) {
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
        if (stored.text && isLenientKey(stored.name)) {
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
            if (isLenientKey(stored.name)) {
                continue;
            }
            throw AppError(errors::invalidDataType(stored.name));
        }
        m_list->setValue(stored.name, *stored.text);
    }

    const QString mode = storedMode(*m_list);
    if (!mode.isEmpty()) {
        // A returning user. A number is held as its control would show it
        // set to the stored value: within its limits.
        const auto limited = [this](Setting setting) {
            return limitedText(settingSpec(setting), toInteger(m_list->value(settingKey(setting))));
        };
        loadValue(Setting::TimesPerDay, limited(Setting::TimesPerDay), display);
        loadValue(Setting::Bell, m_list->value(settingKey(Setting::Bell)), display);
        loadValue(Setting::Quarter, m_list->value(settingKey(Setting::Quarter)), display);
        try {
            for (const Setting minutes : {Setting::SittingMinutes, Setting::WalkingMinutes}) {
                loadValue(minutes, limited(minutes), display);
            }
        } catch (const AppError&) {
            // Both lengths are appended as held; the unreadable lines stay
            // first and hide them until the next save.
            for (const Setting minutes : {Setting::SittingMinutes, Setting::WalkingMinutes}) {
                m_list->add(settingKey(minutes) + QLatin1Char('=') + text(minutes));
            }
        }
        m_startMinimized = true;
        m_changed = true;
        const Mode loaded = modes::fromStoredName(mode);
        display.showMode(loaded);
        if (applyMode) {
            applyMode(loaded);
        }
    } else {
        // A first run: every setting as the clock holds it.
        for (std::size_t i = 0; i < kWindowSettings; ++i) {
            const SettingSpec& spec = kSettings[i];
            const QString value =
                spec.id == Setting::Mode ? modes::storedName(Mode::Hourly) : text(spec.id);
            m_list->add(QLatin1String(spec.key) + QLatin1Char('=') + value);
        }
        m_startMinimized = false;
        display.showMode(Mode::Hourly);
        if (applyMode) {
            applyMode(Mode::Hourly);
        }
    }
    if (unreadable) {
        throw *unreadable;
    }
}

void ClockSettings::save() {
    if (!m_changed || !m_list || !m_store || m_storeUnreadable) {
        return;
    }
    for (std::size_t i = 0; i < kWindowSettings; ++i) {
        const QString key = QLatin1String(kSettings[i].key);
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

void ClockSettings::edit(Setting setting, const QString& text) {
    store(setting, text);
}

void ClockSettings::loadValue(Setting setting, const QString& text, SettingsDisplay& display) {
    // The display shows this value already.
    if (text == this->text(setting)) {
        return;
    }
    store(setting, text);
    display.showValue(setting, text);
}

void ClockSettings::store(Setting setting, const QString& text) {
    m_values[indexOf(setting)] = text;
    setListValue(setting, savedText(settingSpec(setting), text));
    m_changed = true;
    if (m_changeHandler) {
        m_changeHandler(setting);
    }
}

QString ClockSettings::text(Setting setting) const {
    const std::size_t i = indexOf(setting);
    if (i < kWindowSettings) {
        return m_values[i];
    }
    // By key: the keys written only once set are missing before that.
    const QString key = settingKey(setting);
    for (const auto& [name, value] : quiet::bellSettingsValues(m_bells)) {
        if (name == key) {
            return value;
        }
    }
    return QLatin1String(settingSpec(setting).defaultText);
}

int ClockSettings::number(Setting setting) const {
    return numberIn(settingSpec(setting), text(setting));
}

void ClockSettings::modeApplied(Mode mode, bool byUser) {
    m_values[indexOf(Setting::Mode)] = modes::storedName(mode);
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
