/*
 * Keeps the settings lines in their order together with an index of each name's line positions,
 * and parses integers in decimal or hex. add appends a line and records its position under the
 * case-folded text before its first "=". value and setValue use only the first position of a name.
 * Deleting a line empties its slot and drops that position, so the other positions stay valid and
 * the next line of the same name becomes the first. toInteger picks hex or decimal by prefix and
 * throws AppError when neither reads.
 */
#include "core/SettingsList.h"

#include "core/AppError.h"
#include "core/ErrorTexts.h"

#include <limits>

QList<qsizetype>* SettingsList::positionsOf(const QString& name) {
    const auto found = m_positions.find(name.toCaseFolded());
    // A name whose lines were all deleted keeps an empty list; it counts as not found, so setValue
    // appends a fresh line.
    return found == m_positions.end() || found->isEmpty() ? nullptr : &*found;
}

const QList<qsizetype>* SettingsList::positionsOf(const QString& name) const {
    const auto found = m_positions.constFind(name.toCaseFolded());
    return found == m_positions.cend() || found->isEmpty() ? nullptr : &*found;
}

QString SettingsList::value(const QString& name) const {
    const QList<qsizetype>* positions = positionsOf(name);
    if (!positions) {
        return {};
    }
    const QString& line = *m_lines[positions->constFirst()];
    // Everything after the first "=", so "Mode=a=b" gives "a=b". A stored position always refers
    // to a line that has an "=".
    return line.mid(line.indexOf(QLatin1Char('=')) + 1);
}

void SettingsList::add(const QString& line) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // A line without "=" names nothing and is never found.
    if (eq >= 0) {
        // The position is taken before the append, so it is the new line's index. "mode=x" and
        // "Mode=y" share one list.
        m_positions[line.left(eq).toCaseFolded()].append(m_lines.size());
    }
    m_lines.append(line);
}

void SettingsList::setValue(const QString& name, const QString& value) {
    QList<qsizetype>* positions = positionsOf(name);
    if (value.isEmpty()) {
        if (positions) {
            // Dropping the position lets a later line of the same name, if any, become the one
            // that is found.
            m_lines[positions->takeFirst()].reset();
        }
        return;
    }
    const QString line = name + QLatin1Char('=') + value;
    if (positions) {
        // The rewritten line uses the name as the caller spells it, whatever case the replaced
        // line had.
        m_lines[positions->constFirst()] = line;
    } else {
        add(line);
    }
}

QStringList SettingsList::lines() const {
    QStringList lines;
    lines.reserve(m_lines.size());
    for (const std::optional<QString>& line : m_lines) {
        if (line) {
            lines.append(*line);
        }
    }
    return lines;
}

namespace {

qsizetype skipBlanks(const QString& text) {
    qsizetype i = 0;
    // Only spaces are skipped; a tab makes the text unreadable.
    while (i < text.size() && text[i] == QLatin1Char(' ')) {
        ++i;
    }
    return i;
}

std::optional<int> parseHex(QStringView digits) {
    // Eight digits at most keeps the quint32 from overflowing. Values above 7FFFFFFF turn negative
    // in the cast, so "FFFFFFFF" reads as -1.
    if (digits.isEmpty() || digits.size() > 8) {
        return std::nullopt;
    }
    quint32 value = 0;
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        quint32 d = 0;
        if (u >= '0' && u <= '9') {
            d = u - '0';
        } else if (u >= 'a' && u <= 'f') {
            d = u - 'a' + 10;
        } else if (u >= 'A' && u <= 'F') {
            d = u - 'A' + 10;
        } else {
            return std::nullopt;
        }
        value = value * 16 + d;
    }
    return static_cast<int>(value);
}

} // namespace

std::optional<int> parseDecimalInt(const QString& text) {
    QStringView rest = QStringView(text).mid(skipBlanks(text));
    bool negative = false;
    if (!rest.isEmpty() && (rest[0] == QLatin1Char('+') || rest[0] == QLatin1Char('-'))) {
        negative = rest[0] == QLatin1Char('-');
        rest = rest.mid(1);
    }
    if (rest.isEmpty()) {
        return std::nullopt;
    }
    qint64 value = 0;
    for (const QChar c : rest) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
        value = value * 10 + (c.unicode() - '0');
        // One above INT_MAX is allowed so that "-2147483648" can read. This also stops a long run
        // of digits from overflowing the qint64.
        if (value > qint64(std::numeric_limits<int>::max()) + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    // "2147483648" passes the loop but is rejected here, since it is positive.
    if (value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

int toInteger(const QString& text) {
    std::optional<int> result;
    const QStringView rest = QStringView(text).mid(skipBlanks(text));
    // "$1F", "x1F" and "X1F" drop one character; "0x1F" drops two. The decimal branch passes the
    // whole text, because parseDecimalInt skips the blanks itself.
    if (rest.startsWith(QLatin1Char('$')) ||
        rest.startsWith(QLatin1Char('x'), Qt::CaseInsensitive)) {
        result = parseHex(rest.mid(1));
    } else if (rest.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        result = parseHex(rest.mid(2));
    } else {
        result = parseDecimalInt(text);
    }
    if (!result) {
        throw AppError(errors::notAnInteger(text));
    }
    return *result;
}
