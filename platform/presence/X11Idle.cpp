// The time away: how long the X server has seen no keyboard or mouse input,
// from its screen saver extension, on a display connection of the source's
// own opened at the first ask.

#include "platform/presence/PresenceModuleSources.h"

#include <QString>
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace presence {
namespace {

class X11Idle final : public PresenceSource {
public:
    ~X11Idle() override {
        if (m_info) {
            XFree(m_info);
        }
        if (m_display) {
            XCloseDisplay(m_display);
        }
    }

    void ask(Answer answer) override {
        Presence presence;
        if (opened() && XScreenSaverQueryInfo(m_display, DefaultRootWindow(m_display), m_info)) {
            presence.idleSeconds = qint64(m_info->idle / 1000);
        }
        answer(presence);
    }

private:
    bool opened() {
        if (m_info || m_absent) {
            return m_info != nullptr;
        }
        m_absent = true;
        m_display = XOpenDisplay(nullptr);
        if (!m_display) {
            tellAbsent(QStringLiteral("no X display (%1)").arg(qEnvironmentVariable("DISPLAY")));
            return false;
        }
        int eventBase = 0;
        int errorBase = 0;
        if (!XScreenSaverQueryExtension(m_display, &eventBase, &errorBase)) {
            tellAbsent(QStringLiteral("the X server has no screen saver extension"));
            XCloseDisplay(m_display);
            m_display = nullptr;
            return false;
        }
        m_info = XScreenSaverAllocInfo();
        m_absent = !m_info;
        return !m_absent;
    }

    void tellAbsent(const QString& why) {
        qWarning("The time since the last input cannot be read from the X server; being away "
                 "reads as not holding: %ls",
                 qUtf16Printable(why));
    }

    Display* m_display = nullptr;
    XScreenSaverInfo* m_info = nullptr;
    bool m_absent = false;
};

} // namespace

PresenceSource* makeX11Idle() {
    return new X11Idle;
}

} // namespace presence
