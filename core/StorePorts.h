#pragma once

// The ports of what the program keeps between runs: its settings and the
// entry that starts it at logon.

#include "core/AppError.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

// One value of the settings section; `text` is empty for a value that is not
// of a string type.
struct StoredValue {
    QString name;
    std::optional<QString> text;
};

// Raised by readValues() when the store as a whole is no settings the
// program may read: its file is no regular file (a pipe, a device, a folder)
// or far larger than any settings. Such a store is neither read nor written.
class UnreadableStore : public AppError {
public:
    using AppError::AppError;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The section's values in the store's own order. Raises UnreadableStore.
    virtual QList<StoredValue> readValues() = 0;
    // Both raise AppError errors::failedToSetData(NAME) when a value does
    // not reach the store; commit names the first value written since the
    // last successful commit.
    virtual void writeString(const QString& name, const QString& text) = 0;
    virtual void commit() = 0;
};

class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;
    virtual std::unique_ptr<SettingsStore> openStore() = 0;
};

// The entry that starts the program at logon.
class AutostartEntry {
public:
    virtual ~AutostartEntry() = default;
    virtual bool exists() = 0;
    // Raises AppError errors::failedToSetData(product::kSettingsName).
    virtual void write(const QString& executablePath) = 0;
    virtual void remove() = 0;
};
