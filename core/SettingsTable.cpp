// The six settings: read into the list and the controls at creation, kept
// current by the change handlers, written back on close.

#include "MainWindow.h"

#include "AppError.h"
#include "Controls.h"
#include "SpinEdit.h"

namespace {

const QStringList kSavedKeys = {QStringLiteral("Mode"),    QStringLiteral("Bell"),
                                QStringLiteral("Quarter"), QStringLiteral("TimesPerDay"),
                                QStringLiteral("Time1"),   QStringLiteral("Time2")};

int modeIndex(const QString& mode) {
    if (mode == QLatin1String("15Minutes")) {
        return 1;
    }
    if (mode == QLatin1String("Clock")) {
        return 2;
    }
    if (mode == QLatin1String("Random")) {
        return 3;
    }
    return 0;
}

} // namespace

// Assigning a control's text runs its change handler when the text really
// changes, exactly as the user's own edit does; the load relies on that.
void TfmMain::LoadSettings() {
    Settings = std::make_unique<SettingsList>();
    SettingsFile = m_outside.settings.openStore();
    for (const StoredValue& stored : SettingsFile->readValues()) {
        if (!stored.text) {
            throw AppError(QStringLiteral("Invalid data type for '%1'").arg(stored.name));
        }
        Settings->setValue(stored.name, *stored.text);
    }

    QString mode = Settings->value(QStringLiteral("Mode"));
    if (!mode.isEmpty()) {
        // A returning user.
        seTimesPerDay->setValue(StrToInt(Settings->value(QStringLiteral("TimesPerDay"))));
        edtBellSound->setText(Settings->value(QStringLiteral("Bell")));
        MediaPlayer1->setFileName(edtBellSound->text());
        edtQuarterSound->setText(Settings->value(QStringLiteral("Quarter")));
        MediaPlayer2->setFileName(edtQuarterSound->text());
        try {
            seSitTimer->setValue(StrToInt(Settings->value(QStringLiteral("Time1"))));
            seWalkTimer->setValue(StrToInt(Settings->value(QStringLiteral("Time2"))));
        } catch (const AppError&) {
            Settings->add(QStringLiteral("Time1=") + seSitTimer->text());
            Settings->add(QStringLiteral("Time2=") + seWalkTimer->text());
        }
        m_startMinimized = true;
        SettingsChanged = true;
    } else {
        // A first run.
        Settings->add(QStringLiteral("Mode=Hourly"));
        mode = QStringLiteral("Hourly");
        Settings->add(QStringLiteral("Bell=") + edtBellSound->text());
        Settings->add(QStringLiteral("Quarter=") + edtQuarterSound->text());
        Settings->add(QStringLiteral("TimesPerDay=") + seTimesPerDay->text());
        Settings->add(QStringLiteral("Time1=") + seSitTimer->text());
        Settings->add(QStringLiteral("Time2=") + seWalkTimer->text());
        m_startMinimized = false;
    }
    rgBellSelect->setItemIndex(modeIndex(mode));
}

void TfmMain::SaveSettings() {
    if (!SettingsChanged || !Settings || !SettingsFile) {
        return;
    }
    for (const QString& key : kSavedKeys) {
        SettingsFile->writeString(key, Settings->value(key));
    }
    SettingsFile->commit();
}

// Exit, Remove and the end of the desktop session save too, so that a change
// made since the last close is not lost; the program ends all the same.
void TfmMain::SaveSettingsBeforeEnd() {
    guarded([this] { SaveSettings(); });
}

void TfmMain::FormDestroy() {
    Settings.reset();
}
