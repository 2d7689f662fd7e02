#pragma once

// Whether the program counts as the active application, for the release of
// the players in the background: from its start until another application
// first becomes active, afterwards whenever the program is the active one.
// A program started in the background (autostart, a returning user's hidden
// window) is therefore never taken for one the user has left before the
// user has done anything.

class ApplicationActivity {
public:
    // The window system's report: the program became the active
    // application, or stopped being it.
    void stateChanged(bool active) {
        if (!active) {
            m_leftOnce = true;
        }
        m_active = active;
    }

    bool isActive() const { return !m_leftOnce || m_active; }

private:
    bool m_leftOnce = false;
    bool m_active = true;
};
