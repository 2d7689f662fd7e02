#pragma once

// The Preferences dialog: when the scheduled bells may ring, and the bells'
// volume. A view only: it shows the values it is given and returns the ones
// the user confirms; what they mean is the clock's business.

#include "core/QuietTime.h"
#include "core/ShellPorts.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTimeEdit;

class PreferencesDialog : public QDialog {
    Q_OBJECT

public:
    explicit PreferencesDialog(QWidget* parent = nullptr);

    void setValues(const quiet::Preferences& values);
    quiet::Preferences values() const;

    // Shows the dialog modally with `current`: the values confirmed with OK,
    // or nothing when it is cancelled. "Try" calls `tryVolume` with the
    // slider's volume.
    static std::optional<quiet::Preferences> ask(QWidget* parent, const quiet::Preferences& current,
                                                 const std::function<void(int percent)>& tryVolume);

signals:
    // "Try": play the main bell at this volume.
    void tryVolume(int percent);

private:
    // The tests, the desktop cases and the accessibility tree know them by
    // their object names.
    QCheckBox* m_ringOnly;
    QTimeEdit* m_ringFrom;
    QTimeEdit* m_ringTo;
    // Monday first.
    std::array<QCheckBox*, 7> m_days{};
    QSlider* m_volume;
    QLabel* m_volumePercent;
    QSpinBox* m_intervalMinutes = nullptr;
    QPushButton* m_try;
    // "Stay quiet": the signs of a busy or absent user the bells heed.
    QGroupBox* makeStayQuiet();
    QCheckBox* m_quietDnd = nullptr;
    QCheckBox* m_quietCalls = nullptr;
    QCheckBox* m_quietFullScreen = nullptr;
    QCheckBox* m_quietLocked = nullptr;
    QCheckBox* m_visualBell = nullptr;
    QCheckBox* m_quietAway = nullptr;
    QSpinBox* m_quietAwayMinutes = nullptr;
};

// The dialog as the program's port: modal over the main window, which stays
// on top, so that the dialog is not hidden behind it.
class DialogPreferencesPrompt : public PreferencesPrompt {
public:
    explicit DialogPreferencesPrompt(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    std::optional<quiet::Preferences>
    ask(const quiet::Preferences& current,
        const std::function<void(int percent)>& tryVolume) override {
        return PreferencesDialog::ask(m_parent, current, tryVolume);
    }

private:
    QWidget* m_parent;
};
