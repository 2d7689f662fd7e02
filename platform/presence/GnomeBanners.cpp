// GNOME's Do Not Disturb: the notification banners turned off, a setting of
// the desktop read through GSettings. The schema comes with GNOME's desktop
// settings; where it is not installed the source reads as not holding (GIO
// aborts on a schema it does not know, so it is looked up first).

#include "platform/presence/PresenceModuleSources.h"

#include <QtGlobal>
#include <gio/gio.h>

namespace presence {
namespace {

constexpr char kSchema[] = "org.gnome.desktop.notifications";
constexpr char kKey[] = "show-banners";

class GnomeBanners final : public PresenceSource {
public:
    ~GnomeBanners() override {
        if (m_settings) {
            g_object_unref(m_settings);
        }
    }

    // The setting's backend (dconf) reads the current value from its
    // database at each read, without a main loop of its own.
    void ask(Answer answer) override {
        Presence presence;
        if (opened()) {
            presence.doNotDisturb = !g_settings_get_boolean(m_settings, kKey);
        }
        answer(presence);
    }

private:
    bool opened() {
        if (m_settings || m_absent) {
            return m_settings != nullptr;
        }
        m_absent = true;
        GSettingsSchemaSource* schemas = g_settings_schema_source_get_default();
        GSettingsSchema* schema =
            schemas ? g_settings_schema_source_lookup(schemas, kSchema, TRUE) : nullptr;
        if (!schema || !g_settings_schema_has_key(schema, kKey)) {
            qWarning("GNOME's Do Not Disturb cannot be read (no schema %s with %s); it reads as "
                     "not holding",
                     kSchema, kKey);
        } else {
            m_settings = g_settings_new_full(schema, nullptr, nullptr);
            m_absent = false;
        }
        if (schema) {
            g_settings_schema_unref(schema);
        }
        return m_settings != nullptr;
    }

    GSettings* m_settings = nullptr;
    bool m_absent = false;
};

} // namespace

PresenceSource* makeGnomeBanners() {
    return new GnomeBanners;
}

} // namespace presence
