/*
 * Parses a scenario script into checked ScriptLines before anything runs. parseScript splits the
 * source into lines, skips blank and `#` lines, and splits each line at its first blank into a
 * verb and a body. checkLine then validates the body for that verb and fills in words, text and a
 * millisecond value. Any error is thrown as a LineError and caught by parseScript, which returns
 * only the message and no lines, so a malformed script runs nothing. A flag records whether
 * `start` has been seen, because declarations must come before it and every other command after
 * it.
 */
#include "Scenario.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

namespace {

// Verbs that are allowed only before start.
const QSet<QString> kDeclarations = {
    "file", "stored",      "stored-number", "store-readonly", "autostart", "autostart-readonly",
    "exe",  "sittings-log"};
// These words are passed on as object names that the runner finds in the window.
const QStringList kTypeControls = {"edtBellSound", "edtQuarterSound", "seTimesPerDay", "seSitTimer",
                                   "seWalkTimer"};
const QStringList kSpinControls = {"seTimesPerDay", "seSitTimer", "seWalkTimer"};

// A decimal number of seconds with at most three decimals.
std::optional<qint64> parseSeconds(const QString& word) {
    // Matches whole seconds with an optional one to three decimals: "2.5" gives 2500 and "2.05"
    // gives 2050.
    static const QRegularExpression re(QStringLiteral("^(\\d+)(?:\\.(\\d{1,3}))?$"));
    const auto m = re.match(word);
    // A cap of nine integer digits keeps seconds times 1000 far below the range of qint64.
    if (!m.hasMatch() || m.captured(1).size() > 9) {
        return std::nullopt;
    }
    // The fraction is padded to milliseconds: "5" becomes "500", and a missing fraction becomes
    // "000".
    const QString fraction = (m.captured(2) + QStringLiteral("000")).left(3);
    return m.captured(1).toLongLong() * 1000 + fraction.toInt();
}

// HH:MM:SS[.mmm] as milliseconds into the day.
std::optional<qint64> parseTimeOfDay(const QString& word) {
    // Hours run from 00 to 23, minutes and seconds from 00 to 59, and the optional fraction must
    // have exactly three digits.
    static const QRegularExpression re(
        QStringLiteral("^([01]\\d|2[0-3]):([0-5]\\d):([0-5]\\d)(?:\\.(\\d{3}))?$"));
    const auto m = re.match(word);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    // "01:02:03.004" gives ((1*60+2)*60+3)*1000+4 = 3723004. When there is no fraction, the empty
    // capture counts as 0.
    return ((m.captured(1).toLongLong() * 60 + m.captured(2).toInt()) * 60 +
            m.captured(3).toInt()) *
               1000 +
           m.captured(4).toInt();
}

// Thrown by any check below; parseScript turns it into "line N: why".
class LineError {
public:
    explicit LineError(QString why) : why(std::move(why)) {}
    QString why;
};

void expectWords(const ScriptLine& line, int count) {
    if (line.words.size() != count) {
        throw LineError(QStringLiteral("%1 takes %2 argument(s)").arg(line.verb).arg(count));
    }
}

void expectOneOf(const QString& word, const QStringList& allowed, const char* what) {
    if (!allowed.contains(word)) {
        throw LineError(QStringLiteral("unknown %1 \"%2\" (one of: %3)")
                            .arg(QLatin1String(what), word, allowed.join(QStringLiteral(", "))));
    }
}

// Splits "verb w1 ... wN rest": the first `words` words, the rest as text.
void splitWithText(ScriptLine& line, const QString& body, int words) {
    QString rest = body;
    for (int i = 0; i < words; ++i) {
        const qsizetype blank = rest.indexOf(QLatin1Char(' '));
        const QString word = blank < 0 ? rest : rest.left(blank);
        if (word.isEmpty()) {
            throw LineError(QStringLiteral("%1: missing argument").arg(line.verb));
        }
        line.words.append(word);
        rest = blank < 0 ? QString() : rest.mid(blank + 1);
    }
    line.text = rest;
}

void checkLine(ScriptLine& line, const QString& body, bool started) {
    const QString& v = line.verb;
    // The placement checks run before any argument is checked, so a misplaced line always reports
    // its position.
    if (kDeclarations.contains(v) && started) {
        throw LineError(QStringLiteral("%1 must come before start").arg(v));
    }
    if (!kDeclarations.contains(v) && v != QLatin1String("start") && !started) {
        throw LineError(QStringLiteral("%1 must come after start").arg(v));
    }
    // Splitting is on single blanks, so two blanks in a row produce an empty word that still
    // counts toward the argument count.
    const QStringList words = body.isEmpty() ? QStringList() : body.split(QLatin1Char(' '));
    auto plain = [&](int count) {
        line.words = words;
        expectWords(line, count);
    };
    if (v == QLatin1String("file")) {
        line.words = words;
        if (words.size() != 2 && words.size() != 3) {
            throw LineError(QStringLiteral("file takes NAME SECONDS [RATE]"));
        }
        const auto seconds = parseSeconds(words[1]);
        if (!seconds) {
            throw LineError(QStringLiteral("bad SECONDS \"%1\"").arg(words[1]));
        }
        line.ms = *seconds;
        bool ok = true;
        // toInt runs first and sets ok. A non-number gives ok false, and zero or a negative rate
        // is also rejected.
        if (words.size() == 3 && (words[2].toInt(&ok) <= 0 || !ok)) {
            throw LineError(QStringLiteral("bad RATE \"%1\"").arg(words[2]));
        }
    } else if (v == QLatin1String("stored")) {
        splitWithText(line, body, 1);
    } else if (v == QLatin1String("stored-number")) {
        plain(2);
        bool ok = false;
        // The number is parsed only to check it; its text stays in words for the runner.
        words[1].toLongLong(&ok);
        if (!ok) {
            throw LineError(QStringLiteral("bad number \"%1\"").arg(words[1]));
        }
    } else if (v == QLatin1String("autostart") || v == QLatin1String("exe")) {
        // The whole body, blanks included and possibly empty, is the value.
        line.text = body;
    } else if (v == QLatin1String("store-readonly") || v == QLatin1String("autostart-readonly") ||
               v == QLatin1String("closebox") || v == QLatin1String("second-start") ||
               v == QLatin1String("sittings-log")) {
        plain(0);
    } else if (v == QLatin1String("start")) {
        if (started) {
            throw LineError(QStringLiteral("start comes once"));
        }
        plain(2);
        const QDate date = QDate::fromString(words[0], QStringLiteral("yyyy-MM-dd"));
        const auto time = parseTimeOfDay(words[1]);
        if (!date.isValid() || !time) {
            throw LineError(QStringLiteral("start takes YYYY-MM-DD HH:MM:SS[.mmm]"));
        }
        // The date's UTC midnight plus the time of day: "1970-01-02 00:00:01" gives 86400000 +
        // 1000 = 86401000.
        line.ms = date.startOfDay(QTimeZone::utc()).toMSecsSinceEpoch() + *time;
    } else if (v == QLatin1String("run")) {
        plain(1);
        const auto time = parseTimeOfDay(words[0]);
        if (!time) {
            throw LineError(QStringLiteral("run takes HH:MM:SS[.mmm]"));
        }
        // Only the time of day is kept; the runner turns it into the next occurrence of that time.
        line.ms = *time;
    } else if (v == QLatin1String("wait")) {
        plain(1);
        const auto seconds = parseSeconds(words[0]);
        if (!seconds) {
            throw LineError(QStringLiteral("bad SECONDS \"%1\"").arg(words[0]));
        }
        line.ms = *seconds;
    } else if (v == QLatin1String("click")) {
        plain(1);
        expectOneOf(words[0], {"bTimerStart", "btnChimes", "OKButton"}, "button");
    } else if (v == QLatin1String("select")) {
        plain(1);
        expectOneOf(words[0], {"0", "1", "2", "3"}, "item");
    } else if (v == QLatin1String("type")) {
        splitWithText(line, body, 1);
        expectOneOf(line.words[0], kTypeControls, "control");
    } else if (v == QLatin1String("leave") || v == QLatin1String("up") ||
               v == QLatin1String("down")) {
        plain(1);
        expectOneOf(words[0], kSpinControls, "spin edit");
    } else if (v == QLatin1String("check") || v == QLatin1String("uncheck")) {
        plain(1);
        expectOneOf(words[0], {"cbLoop"}, "check box");
    } else if (v == QLatin1String("press")) {
        plain(2);
        expectOneOf(words[0], {"MediaPlayer1", "MediaPlayer2"}, "player");
        expectOneOf(words[1], {"play", "stop"}, "button");
    } else if (v == QLatin1String("dialog")) {
        splitWithText(line, body, 1);
        expectOneOf(line.words[0], {"accept", "cancel"}, "outcome");
        if (line.words[0] == QLatin1String("cancel") && !line.text.isEmpty()) {
            throw LineError(QStringLiteral("dialog cancel takes no path"));
        }
    } else if (v == QLatin1String("dblclick")) {
        plain(1);
        expectOneOf(words[0], {"edtBellSound", "edtQuarterSound"}, "control");
    } else if (v == QLatin1String("menu")) {
        plain(1);
        expectOneOf(words[0],
                    {"Minimize", "Exit", "Remove", "About", "Open", "Preferences", "PauseHour",
                     "Pause3Hours", "PauseTomorrow", "Resume"},
                    "menu item");
    } else if (v == QLatin1String("tray")) {
        plain(1);
        expectOneOf(words[0], {"rightpress", "doubleclick", "click", "activate"}, "tray event");
    } else if (v == QLatin1String("activate")) {
        plain(1);
        expectOneOf(words[0], {"other", "self"}, "application");
    } else if (v == QLatin1String("dump")) {
        line.words = words;
        // A dump takes no word, "store" or "bells".
        if (!words.isEmpty() && words != QStringList{QStringLiteral("store")} &&
            words != QStringList{QStringLiteral("bells")}) {
            throw LineError(QStringLiteral("dump takes nothing, \"store\" or \"bells\""));
        }
    } else if (v == QLatin1String("preferences")) {
        line.words = words;
        if (words.isEmpty()) {
            throw LineError(QStringLiteral("preferences takes accept, try or cancel"));
        }
        expectOneOf(words[0], {"accept", "try", "cancel"}, "step");
        // Preferences times are HH:MM from 00:00 to 23:59, days are seven 0s or 1s, and volumes
        // run from 0 to 100 without leading zeros, so "07" is rejected.
        static const QRegularExpression time(QStringLiteral("^([01]\\d|2[0-3]):[0-5]\\d$"));
        static const QRegularExpression days(QStringLiteral("^[01]{7}$"));
        static const QRegularExpression percent(QStringLiteral("^(100|[1-9]?\\d)$"));
        if (words[0] == QLatin1String("try") &&
            (words.size() != 2 || !percent.match(words[1]).hasMatch())) {
            throw LineError(QStringLiteral("preferences try takes a VOLUME 0-100"));
        }
        if (words[0] == QLatin1String("accept") &&
            (words.size() != 6 ||
             (words[1] != QLatin1String("0") && words[1] != QLatin1String("1")) ||
             !time.match(words[2]).hasMatch() || !time.match(words[3]).hasMatch() ||
             !days.match(words[4]).hasMatch() || !percent.match(words[5]).hasMatch())) {
            throw LineError(QStringLiteral(
                "preferences accept takes 0|1 RINGFROM RINGTO DAYS VOLUME (HH:MM, 7x 0|1)"));
        }
        // "cancel" takes nothing after it.
        if (words[0] == QLatin1String("cancel")) {
            expectWords(line, 1);
        }
    } else if (v == QLatin1String("presence")) {
        plain(2);
        expectOneOf(words[0], {"dnd", "call", "fullscreen", "locked", "idle"}, "condition");
        // An idle duration is a number of seconds; the other conditions take on or off.
        if (words[0] == QLatin1String("idle")) {
            const auto seconds = parseSeconds(words[1]);
            if (!seconds) {
                throw LineError(QStringLiteral("bad SECONDS \"%1\"").arg(words[1]));
            }
            line.ms = *seconds;
        } else {
            expectOneOf(words[1], {"on", "off"}, "state");
        }
    } else {
        throw LineError(QStringLiteral("unknown command \"%1\"").arg(v));
    }
}

} // namespace

Script parseScript(const QString& source) {
    Script script;
    bool started = false;
    const QStringList lines = source.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString text = lines[i];
        // A trailing carriage return is removed, so files with CRLF line endings parse the same
        // way.
        if (text.endsWith(QLatin1Char('\r'))) {
            text.chop(1);
        }
        // A line is a comment only when "#" is its very first character.
        if (text.isEmpty() || text.startsWith(QLatin1Char('#'))) {
            continue;
        }
        ScriptLine line;
        // Numbers are one-based and count skipped lines too, so an error names the line as it
        // appears in the file.
        line.number = i + 1;
        const qsizetype blank = text.indexOf(QLatin1Char(' '));
        line.verb = blank < 0 ? text : text.left(blank);
        const QString body = blank < 0 ? QString() : text.mid(blank + 1);
        try {
            checkLine(line, body, started);
        } catch (const LineError& error) {
            script.error = QStringLiteral("line %1: %2").arg(line.number).arg(error.why);
            // On any error, no lines are returned with the message.
            script.lines.clear();
            return script;
        }
        started = started || line.verb == QLatin1String("start");
        script.lines.push_back(std::move(line));
    }
    return script;
}
