/*
 * Builds a MainWindow over fake services, most of which share one VirtualLoop for time and one
 * Trace whose output lands in traceText, so a test can inspect the window as built and started.
 * The fakes are gathered into an Outside bundle that the window is constructed from.
 */
#pragma once

// The main window over the scenario runner's stand-ins, on virtual time, for
// tests that look at the window as built rather than at what it rings.

#include "Fakes.h"
#include "ui/MainWindow.h"

#include <QDate>
#include <QTimeZone>

#include <memory>

struct WindowOverFakes {
    // Members initialise in declaration order, so loop, traceText, out and trace exist before the
    // fakes that take them, and outside comes after every fake it bundles; the loop starts at a
    // fixed UTC instant so runs are repeatable.
    WindowOverFakes()
        : loop(QDateTime(QDate(2026, 12, 16), QTime(9, 0), QTimeZone::utc()).toMSecsSinceEpoch()),
          out(&traceText), trace(loop, out), clock(loop), timer(loop), events(loop),
          sound(loop, trace), settings(trace), autostart(trace), errorBox(trace), tray(trace),
          application(loop, trace),
          preferences(trace), outside{clock,     timer,       events,     sound,  settings,
                                      autostart, process,     errorBox,   dialog, active,
                                      tray,      application, preferences} {
        // The sound files are registered before the window is built, so they are already there
        // when it looks for them.
        for (const char* name : {"bell.wav", "sbell.wav", "Invite.wav", "sInvite.wav"}) {
            sound.files.insert(QLatin1String(name), {30000, 22050});
        }
        window = std::make_unique<MainWindow>(outside);
        // The hold callback reports false while window is null, and otherwise asks the window's
        // clock.
        loop.setHeld([this] { return window && window->clock().isHeld(); });
        // start runs only once the hold callback is in place.
        window->start();
    }

    VirtualLoop loop;
    QString traceText;
    QTextStream out;
    Trace trace;
    FakeClock clock;
    FakeTimer timer;
    FakeEventQueue events;
    FakeSoundSystem sound;
    FakeSettingsBackend settings;
    FakeAutostart autostart;
    FakeProcess process;
    FakeErrorBox errorBox;
    FakeFileDialog dialog;
    FakeActiveApplication active;
    FakeTray tray;
    FakeApplication application;
    FakePreferences preferences;
    Outside outside;
    // Declared last, so it is destroyed first, before the fakes it was built over.
    std::unique_ptr<MainWindow> window;
};
