#pragma once

// The text of the clock label: the date in the user's short date format, a
// blank and the time in the user's long time format; at midnight to the
// second the date alone.

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

// A time format less its time-zone field, with the brackets or the comma
// that some locales put around it. A zone says nothing on a wall clock's
// face. Quoted literal text is kept as it is, letters "t" included.
inline QString timeFormatWithoutZone(const QString& format) {
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char('t')) {
            continue;
        }
        result += c;
    }
    result.remove(QLatin1String("()"));
    result.remove(QLatin1String("[]"));
    const auto loose = [](QChar c) { return c.isSpace() || c == QLatin1Char(','); };
    qsizetype begin = 0;
    qsizetype end = result.size();
    while (begin < end && loose(result.at(begin))) {
        ++begin;
    }
    while (end > begin && loose(result.at(end - 1))) {
        --end;
    }
    return result.mid(begin, end - begin);
}

// Formats the label once a second; the formats and the date's text are
// worked out again only when the locale or the date changes.
class ClockText {
public:
    QString operator()(const QDateTime& now) {
        const QLocale locale;
        if (!m_ready || !(locale == m_locale)) {
            m_locale = locale;
            m_timeFormat = timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat));
            m_date = QDate();
            m_ready = true;
        }
        const QDate date = now.date();
        if (date != m_date) {
            m_date = date;
            m_dateText = m_locale.toString(date, QLocale::ShortFormat);
        }
        const QTime time = now.time();
        if (time.hour() == 0 && time.minute() == 0 && time.second() == 0) {
            return m_dateText;
        }
        return m_dateText + QLatin1Char(' ') + m_locale.toString(time, m_timeFormat);
    }

private:
    bool m_ready = false;
    QLocale m_locale;
    QString m_timeFormat;
    QDate m_date;
    QString m_dateText;
};
