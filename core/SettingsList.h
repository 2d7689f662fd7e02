#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The in-memory Name=Value list of the settings. Lookup is case-insensitive
// and takes the first match; later lines with the same name stay hidden.
class SettingsList {
public:
    // Everything after the first "=" of the first matching line, or empty.
    QString value(const QString& name) const;
    // A non-empty value replaces the first match in place or is appended;
    // an empty value deletes the first match.
    void setValue(const QString& name, const QString& value);
    // Appends without looking for an existing line.
    void add(const QString& line);

    // The lines in their order.
    QStringList lines() const;

private:
    // Where the first line of `name` is, or nullptr.
    QList<qsizetype>* positionsOf(const QString& name);
    const QList<qsizetype>* positionsOf(const QString& name) const;

    // Every line added, in order; a deleted one stays as an empty slot, so
    // that the positions below stay valid.
    QList<std::optional<QString>> m_lines;
    // The positions of each name's lines, in order, by the name case-folded:
    // a lookup costs the same however many values a file holds, so loading
    // one grows with its size alone.
    QHash<QString, QList<qsizetype>> m_positions;
};

// A decimal integer: optional leading blanks, optional sign, digits, within
// the signed 32-bit range and nothing after them.
std::optional<int> parseDecimalInt(const QString& text);

// Also accepts "$", "x" or "0x" with up to eight hex digits after the
// blanks. Raises AppError "'TEXT' is not a valid integer value".
int toInteger(const QString& text);
