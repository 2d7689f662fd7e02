#include "platform/QtSettingsStore.h"

#include "core/AppError.h"
#include "core/ErrorTexts.h"
#include "core/ProductIdentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

std::unique_ptr<QSettings> openSettings(const QString& filePath) {
    if (!filePath.isEmpty()) {
        // The one file alone: nothing organisation-wide is read beside it.
        return std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    }
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QString::fromUtf8(product::kOrganisation),
                                                QString::fromUtf8(product::kSettingsName));
    // The store is this one file (or registry key) alone: values from the
    // organisation-wide or system-wide files must neither be read back as
    // ours nor hide that ours are missing.
    settings->setFallbacksEnabled(false);
    return settings;
}

// Why the file at `filePath` is not to be opened as settings at all, if it
// is not. QSettings reads its file as soon as it is made, and waits on a
// pipe for ever; it replaces the file on a write, a device or a socket too.
std::optional<QString> refusal(const QString& filePath) {
    const QFileInfo file(filePath);
    if (filePath.isEmpty() || !file.exists()) {
        return std::nullopt;
    }
    const QString shown = QDir::toNativeSeparators(filePath);
    if (!file.isFile()) {
        return errors::invalidDataType(shown);
    }
    if (file.size() > QtSettingsBackend::kMaxFileBytes) {
        return errors::tooLargeToRead(shown, int(QtSettingsBackend::kMaxFileBytes / 1024));
    }
    return std::nullopt;
}

// Whether `read`, read back from the file, is what QSettings writes for
// `held`: numbers, booleans and the like go out as plain text and come back
// as strings.
bool readsBackAs(const QVariant& read, const QVariant& held) {
    if (read.typeId() == QMetaType::QString && held.typeId() != QMetaType::QString) {
        return read.toString() == held.toString();
    }
    return read == held;
}

class QtSettingsStore final : public SettingsStore {
public:
    explicit QtSettingsStore(QString filePath)
        : m_filePath(std::move(filePath)), m_refusal(refusal(m_filePath)) {
        if (!m_refusal) {
            m_settings = openSettings(m_filePath);
        }
    }

    QList<StoredValue> readValues() override {
        if (m_refusal) {
            throw UnreadableStore(*m_refusal);
        }
        QList<StoredValue> values;
        const QStringList names = m_settings->childKeys();
        for (const QString& name : names) {
            const QVariant value = m_settings->value(name);
            // Anything Qt decodes to another type (a list from an unquoted
            // comma, @Variant/@Rect/@ByteArray data, a DWORD) is not a string.
            if (value.typeId() == QMetaType::QString) {
                values.append({name, value.toString()});
            } else {
                values.append({name, std::nullopt});
            }
        }
        return values;
    }

    void writeString(const QString& name, const QString& text) override {
        if (m_settings) {
            m_settings->setValue(name, text);
        }
        m_unsaved.append({name, text});
        if (!m_written.contains(name)) {
            m_written.append(name);
        }
    }

    void commit() override {
        if (m_unsaved.isEmpty()) {
            return;
        }
        // What is no settings file is never written over, whatever became
        // of it since the store was opened.
        if (!m_settings || refusal(m_filePath)) {
            throw AppError(errors::failedToSetData(m_unsaved.first().first));
        }
        // QSettings keeps the first error it meets for the object's life: a
        // format error met while reading a hand-edited file would hide this
        // write's outcome, or pass for a failure of it. Parsing every section
        // now brings such errors out before the write, and a fresh object then
        // starts the write with a clean status.
        m_settings->childKeys();
        if (m_settings->status() != QSettings::NoError) {
            reopen();
        }
        m_settings->sync();
        if (m_settings->status() != QSettings::NoError || !fileHoldsWhatWasWritten()) {
            const QString firstName = m_unsaved.first().first;
            // The unsaved values stay pending, so a later commit tries them
            // again and still names the same first value.
            reopen();
            throw AppError(errors::failedToSetData(firstName));
        }
        m_unsaved.clear();
    }

private:
    // Qt 6.4's QSaveFile takes a short write for a whole one: when the disk
    // fills up partway through the file, QSettings reports success and leaves
    // the file cut short. So the file is read back and this store's values
    // are looked for in it. Only those: whatever else the file held (another
    // version's keys, a damaged file's debris) is parsed and written back by
    // QSettings as best it can, and need not read back the same: checking it
    // would report a good write of ours as failed. QSettings shares one
    // in-memory copy of a file among all its objects in a process, so it is a
    // copy of the file that is read.
    bool fileHoldsWhatWasWritten() const {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
        // Not a file QSettings writes through QSaveFile.
        return true;
#else
        const QTemporaryDir folder;
        const QString copyPath = folder.filePath(QStringLiteral("written.conf"));
        if (!folder.isValid() || !QFile::copy(m_settings->fileName(), copyPath)) {
            return false;
        }
        const QSettings written(copyPath, QSettings::IniFormat);
        return std::all_of(m_written.cbegin(), m_written.cend(), [&](const QString& name) {
            return readsBackAs(written.value(name), m_settings->value(name));
        });
#endif
    }

    void reopen() {
        // The new object is made while the old one lives, so it shares the
        // file's parsed contents instead of reading (and failing on) it again.
        auto fresh = openSettings(m_filePath);
        m_settings = std::move(fresh);
        for (const auto& [name, text] : std::as_const(m_unsaved)) {
            m_settings->setValue(name, text);
        }
    }

    const QString m_filePath;
    // Why the file is not opened; QSettings is not made then.
    const std::optional<QString> m_refusal;
    std::unique_ptr<QSettings> m_settings;
    // What was written since the last successful commit, in order.
    QList<std::pair<QString, QString>> m_unsaved;
    // The names of all values this store has written.
    QStringList m_written;
};

} // namespace

std::unique_ptr<SettingsStore> QtSettingsBackend::openStore() {
    return std::make_unique<QtSettingsStore>(m_filePath);
}
