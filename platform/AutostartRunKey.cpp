/*
 * Keeps the autostart entry as a string value under the current user's Run key in the Windows
 * registry, named by the product's settings name and read through QSettings in its native format.
 * Each method opens the key afresh, so no state is kept between calls; write throws AppError on
 * failure, while remove reports nothing.
 */
#include "platform/Autostart.h"

#include "core/AppError.h"
#include "core/ErrorTexts.h"
#include "core/ProductIdentity.h"

#include <QDir>
#include <QSettings>

namespace {

const QString kRunKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kValueName = QString::fromUtf8(product::kSettingsName);

class RunKeyAutostartEntry final : public AutostartEntry {
public:
    bool exists() override {
        QSettings runKey(kRunKey, QSettings::NativeFormat);
        return runKey.contains(kValueName);
    }

    void write(const QString& executablePath) override {
        QSettings runKey(kRunKey, QSettings::NativeFormat);
        // Quoted, so a path with blanks is not split into a program and
        // arguments at logon.
        runKey.setValue(kValueName,
                        QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(executablePath)));
        runKey.sync();
        // sync() pushes the value to the registry first, so status() tells whether the write
        // itself failed.
        if (runKey.status() != QSettings::NoError) {
            throw AppError(errors::failedToSetData(kValueName));
        }
    }

    void remove() override {
        QSettings runKey(kRunKey, QSettings::NativeFormat);
        runKey.remove(kValueName);
        runKey.sync();
    }
};

} // namespace

std::unique_ptr<AutostartEntry> makeAutostartEntry() {
    return std::make_unique<RunKeyAutostartEntry>();
}
