#include "app/CommandLine.h"

#include "core/ProductIdentity.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Built after the translations are installed: its texts are looked up as it
// is made.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Shows this help and ends.")};
    QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine",
                                    "Shows the program's name and version and ends.")};
    QCommandLineOption language{
        QStringList{QStringLiteral("language")},
        QCoreApplication::translate("CommandLine",
                                    "Speaks LANGUAGE (de, fr, pt_BR, en...) instead of the "
                                    "desktop's language."),
        QCoreApplication::translate("CommandLine", "LANGUAGE")};

    Parser() {
        parser.setApplicationDescription(
            QCoreApplication::translate(
                "CommandLine", "%1: a bell clock in the system tray for mindful days.\n"
                               "It takes no arguments; a second start shows the running clock.")
                .arg(QLatin1String(product::kDisplayName)));
        // "-reverse" is one of Qt's options, not the letters r, e, v...
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(language);
    }
};

QString programName(const QStringList& arguments) {
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments[0]).fileName();
    return name.isEmpty() ? QLatin1String(product::kExecutableName) : name;
}

void print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// What Qt reports while it connects to the display. The reports are held
// back: when the connection fails, one line of our own replaces them all.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage>* heldMessages = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Nothing has been started yet that would need an orderly end.
        print(stderr, QCoreApplication::translate("CommandLine", "%1: cannot connect to a display")
                              .arg(QLatin1String(product::kExecutableName)) +
                          QLatin1Char('\n'));
        std::_Exit(kNoDisplay);
    }
    heldMessages->push_back({type, context.category, text});
}

} // namespace

std::optional<int> answerWithoutDisplay(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    Parser p;
    // Errors are left for later: Qt's own options are not known here.
    p.parser.parse(arguments);
    if (p.parser.isSet(p.version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(product::kDisplayName),
                                                    QLatin1String(product::kVersion)));
        return EXIT_SUCCESS;
    }
    if (p.parser.isSet(p.help)) {
        // The parser names the program after the application's arguments.
        QCoreApplication core(argc, argv);
        Translations translations;
        installTranslations(translations, arguments);
        Parser translated;
        translated.parser.parse(arguments);
        print(stdout, translated.parser.helpText());
        return EXIT_SUCCESS;
    }
    return std::nullopt;
}

void installTranslations(Translations& translations, const QStringList& arguments) {
    Parser p;
    // An unknown option is reported later, in the language chosen here.
    p.parser.parse(arguments);
    const QString asked = p.parser.value(p.language);
    if (!translations.install(translationFolder(QCoreApplication::applicationFilePath()), asked)) {
        // In English: no catalogue is installed to say it in another.
        print(stderr, QStringLiteral("%1: no translation for '%2'; English is used.\n")
                          .arg(programName(arguments), asked));
    }
}

std::unique_ptr<QApplication> connectToDisplay(int& argc, char* argv[]) {
    std::vector<HeldMessage> held;
    heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    heldMessages = nullptr;
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    return app;
}

std::optional<int> rejectUnknownArguments(const QStringList& arguments) {
    Parser p;
    const QString name = programName(arguments);
    QString error;
    if (!p.parser.parse(arguments)) {
        error = p.parser.errorText();
    } else if (!p.parser.positionalArguments().isEmpty()) {
        error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                    .arg(p.parser.positionalArguments()[0]);
    }
    if (error.isEmpty()) {
        return std::nullopt;
    }
    print(stderr,
          QStringLiteral("%1: %2\n").arg(name, error) +
              QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.")
                  .arg(name) +
              QLatin1Char('\n'));
    return kUsageError;
}
