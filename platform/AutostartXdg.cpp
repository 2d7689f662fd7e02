#include "platform/Autostart.h"

#include "core/AppError.h"
#include "core/ErrorTexts.h"
#include "core/ProductIdentity.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace desktop_entry {

QString stringValue(const QString& text) {
    QString value;
    value.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'\\':
            value += QStringLiteral("\\\\");
            break;
        case u'\n':
            value += QStringLiteral("\\n");
            break;
        case u'\t':
            value += QStringLiteral("\\t");
            break;
        case u'\r':
            value += QStringLiteral("\\r");
            break;
        case u' ':
            // Readers trim the blanks around a value; an escaped one stays.
            value += i == 0 || i + 1 == text.size() ? QStringLiteral("\\s") : QStringLiteral(" ");
            break;
        default:
            value += c;
        }
    }
    return value;
}

QString quoteExecArgument(const QString& path) {
    // Inside double quotes these four keep their meaning unless escaped.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            quoted += u'\\';
        }
        quoted += c;
    }
    quoted += u'"';
    // A lone % would start a field code.
    quoted.replace(u'%', QStringLiteral("%%"));

    // Readers undo the string escapes before the quoting, so every backslash
    // of the quoting is doubled here (a backslash of the path ends up as four).
    return stringValue(quoted);
}

QString readStringValue(const QString& value) {
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\' || i + 1 == value.size()) {
            text += c;
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case u's':
            text += u' ';
            break;
        case u'n':
            text += u'\n';
            break;
        case u't':
            text += u'\t';
            break;
        case u'r':
            text += u'\r';
            break;
        case u'\\':
            text += u'\\';
            break;
        default:
            // Not a string escape: left for the quoting rules.
            text += c;
            text += next;
        }
    }
    return text;
}

QStringList parseExec(const QString& execValueAsWrittenInFile) {
    const QString line = readStringValue(execValueAsWrittenInFile);
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        const QChar next = i + 1 < line.size() ? line[i + 1] : QChar();
        if (c == u'%' && next == u'%') {
            current += u'%';
            inArgument = true;
            ++i;
        } else if (quoted) {
            if (c == u'"') {
                quoted = false;
            } else if (c == u'\\' &&
                       (next == u'"' || next == u'`' || next == u'$' || next == u'\\')) {
                current += next;
                ++i;
            } else {
                current += c;
            }
        } else if (c == u' ') {
            if (inArgument) {
                arguments.append(current);
                current.clear();
                inArgument = false;
            }
        } else if (c == u'"') {
            quoted = true;
            inArgument = true;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (quoted) {
        return {};
    }
    if (inArgument) {
        arguments.append(current);
    }
    return arguments;
}

} // namespace desktop_entry

namespace {

const QString kFileName = QString::fromUtf8(product::kSettingsName) + QStringLiteral(".desktop");

QString autostartFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
           QStringLiteral("/autostart");
}

class XdgAutostartEntry final : public AutostartEntry {
public:
    bool exists() override { return QFile::exists(filePath()); }

    void write(const QString& executablePath) override {
        const QString text =
            QStringLiteral("[Desktop Entry]\n"
                           "Type=Application\n"
                           "Name=%1\n"
                           "Comment=%2\n"
                           "Icon=%3\n"
                           "TryExec=%4\n"
                           "Exec=%5\n"
                           "Terminal=false\n"
                           "X-GNOME-Autostart-enabled=true\n")
                .arg(QString::fromUtf8(product::kDisplayName), QString::fromUtf8(product::kSummary),
                     QString::fromUtf8(product::kAppId),
                     // Without the program, sessions skip the entry rather
                     // than fail to start a removed one.
                     desktop_entry::stringValue(executablePath),
                     desktop_entry::quoteExecArgument(executablePath));
        const QByteArray bytes = text.toUtf8();
        // A session starting while this runs sees the old entry or the new
        // one, never half of one. Qt 6.4's QSaveFile commits a file that a
        // full disk cut short, so the count and the flush are checked here;
        // without commit, the temporary file is dropped.
        QSaveFile file(filePath());
        const bool written = QDir().mkpath(autostartFolder()) && file.open(QIODevice::WriteOnly) &&
                             file.write(bytes) == bytes.size() && file.flush() && file.commit();
        if (!written) {
            throw AppError(errors::failedToSetData(QString::fromUtf8(product::kSettingsName)));
        }
    }

    void remove() override { QFile::remove(filePath()); }

private:
    static QString filePath() { return autostartFolder() + u'/' + kFileName; }
};

} // namespace

std::unique_ptr<AutostartEntry> makeAutostartEntry() {
    return std::make_unique<XdgAutostartEntry>();
}
