// The translations: where the catalogues are found, which language a
// desktop's list of languages gets, every shipped catalogue against its
// source texts, and English left exactly as written.

#include "core/ErrorTexts.h"
#include "core/QuietTime.h"
#include "platform/Translations.h"

#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// QCoreApplication suffices: nothing here builds a widget, only translators and strings.
[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QCoreApplication>();

const QString kBuiltFolder = QStringLiteral(TESSALY_BINARY_DIR "/translations");

// The languages the build ships, from a space-separated build setting; SkipEmptyParts drops the
// empty pieces doubled spaces would leave.
QStringList shippedLanguages() {
    return QString::fromLatin1(TESSALY_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

TEST(TranslationFolder, BesideTheProgramThenTheInstalledDataFolder) {
    const struct {
        const char* executable;
        QStringList holding;
        const char* folder;
    } cases[] = {
        // The build folder.
        {"/b/tessaly-clock", {"/b/translations"}, "/b/translations"},
        // An installed tree, wherever it was put.
        {"/opt/t/bin/tessaly-clock",
         {"/opt/t/share/tessaly-clock/translations"},
         "/opt/t/share/tessaly-clock/translations"},
        // Both: the program's own folder wins.
        {"/b/tessaly-clock",
         {"/b/translations", "/share/tessaly-clock/translations"},
         "/b/translations"},
        // Neither: the one beside the program, where nothing is found.
        {"/x/bin/tessaly-clock", {}, "/x/bin/translations"},
    };
    // Order tried: translations beside the executable, then share/tessaly-clock/translations one
    // level above the executable's folder, so /opt/t/bin/tessaly-clock leads to
    // /opt/t/share/tessaly-clock/translations; with neither present the first is returned.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.executable);
        const QString folder =
            translationFolder(QString::fromLatin1(c.executable),
                              [&](const QString& asked) { return c.holding.contains(asked); });
        EXPECT_EQ(folder, QString::fromLatin1(c.folder));
    }
}

TEST(ChooseLanguage, TheFirstShippedOfTheDesktopsLanguagesUnlessEnglishComesFirst) {
    const QStringList shipped{QStringLiteral("de"), QStringLiteral("pt_BR"), QStringLiteral("fr")};
    const struct {
        QStringList preferred;
        const char* chosen;
    } cases[] = {
        {{"de-DE", "en"}, "de"},
        {{"de"}, "de"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt_BR"}, "pt_BR"},
        // A region with no catalogue of its own falls back to its language...
        {{"fr-CA"}, "fr"},
        // ...but a language is not made up from another region's.
        {{"pt-PT"}, ""},
        // Unshipped languages are passed over.
        {{"cs-CZ", "sk", "de-AT"}, "de"},
        // English first means English, whatever follows.
        {{"en-GB", "de"}, ""},
        {{"en"}, ""},
        {{"C"}, ""},
        {{}, ""},
    };
    // For cs-CZ, sk, de-AT neither of the first two is shipped and de-AT has no catalogue of its
    // own, so it falls back to de; an empty result means English as written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preferred.join(QLatin1Char(':')).toStdString());
        EXPECT_EQ(
            chooseLanguage(c.preferred,
                           [&](const QString& language) { return shipped.contains(language); }),
            QString::fromLatin1(c.chosen));
    }
}

// One translatable entry of a .ts file; type is the translation element's type attribute, empty
// once the entry is finished.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;
};

// Reads a Qt Linguist .ts file as a stream: each name element sets the current context, and each
// message element opens a record that the following source and translation elements fill.
std::vector<Message> readCatalogue(const QString& path) {
    QFile file(path);
    // EXPECT rather than ASSERT, since gtest's ASSERT needs a void function; an unopened file
    // yields no messages, which the caller's check for an empty list catches.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute is read before readElementText, which moves the reader to the
            // element's end.
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList sortedPlaceholders(const QString& text) {
    // Matches %1, %12 and the localized %L1, built once as a static; sorting lets a translation
    // reorder them, so '%1 of %2' and '%2 von %1' both give %1, %2.
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d+"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    found.sort();
    return found;
}

// A mnemonic's ampersand, not the "&&" that shows one.
int mnemonics(QString text) {
    return int(text.remove(QLatin1String("&&")).count(QLatin1Char('&')));
}

TEST(ShippedCatalogues, CompleteWithEveryPlaceholderAndBuiltAsWritten) {
    const QStringList languages = shippedLanguages();
    // Pins the order and the set of shipped languages, so adding one means adding it here too.
    ASSERT_EQ(languages, QStringList({"de", "fr", "es", "it", "nl", "pl", "pt_BR", "ja"}));
    std::vector<Message> german;
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const std::vector<Message> messages = readCatalogue(
            QStringLiteral(TESSALY_SOURCE_DIR "/translations/tessaly-clock_%1.ts").arg(language));
        ASSERT_FALSE(messages.empty());
        QTranslator built;
        ASSERT_TRUE(built.load(QStringLiteral("tessaly-clock_") + language, kBuiltFolder));
        int differing = 0;
        for (const Message& m : messages) {
            // Entries marked vanished or obsolete no longer match the source code and are not
            // checked.
            if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) {
                continue;
            }
            SCOPED_TRACE((m.context + QStringLiteral(": ") + m.source).toStdString());
            // Any type left, such as unfinished, means the entry is not yet done.
            EXPECT_EQ(m.type, QString()) << "not finished";
            EXPECT_FALSE(m.translation.isEmpty());
            EXPECT_EQ(sortedPlaceholders(m.translation), sortedPlaceholders(m.source));
            EXPECT_EQ(mnemonics(m.translation), mnemonics(m.source));
            // The compiled catalogue must answer the source with the .ts translation, which fails
            // when the built catalogue is older than its .ts file.
            EXPECT_EQ(
                built.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData()),
                m.translation);
            differing += m.translation != m.source;
        }
        // "OK" may well stay "OK"; a catalogue that is mostly English is not
        // a translation.
        EXPECT_GT(differing, int(messages.size()) * 3 / 4);
        if (language == QLatin1String("de")) {
            german = messages;
        }
    }
    // Every catalogue holds the same texts to translate.
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const std::vector<Message> messages = readCatalogue(
            QStringLiteral(TESSALY_SOURCE_DIR "/translations/tessaly-clock_%1.ts").arg(language));
        ASSERT_EQ(messages.size(), german.size());
        for (size_t i = 0; i < messages.size(); ++i) {
            EXPECT_EQ(messages[i].context + messages[i].source,
                      german[i].context + german[i].source);
        }
    }
}

// A fixed moment, so the expected texts can spell out 14:30.
QDateTime halfPastTwo() {
    return QDateTime(QDate(2026, 12, 17), QTime(14, 30));
}

TEST(Translations, TheCoresTextsComeBackInTheLanguageInstalled) {
    const struct {
        const char* language;
        const char* paused;
        const char* failed;
    } cases[] = {
        {"de", "Glocken pausiert bis 14:30", "Daten für „Mode“ konnten nicht gespeichert werden"},
        {"fr", "Cloches suspendues jusqu'à 14:30",
         "Impossible d'enregistrer les données de «\u00a0Mode\u00a0»"},
        {"pt-BR", "Sinos pausados até 14:30", "Falha ao gravar os dados de \"Mode\""},
        {"ja", "14:30 まで鐘を一時停止中", "「Mode」のデータを設定できませんでした"},
    };
    // pt-BR is given with a hyphen and still loads the Brazilian catalogue; the French text has
    // no-break spaces inside its quotation marks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Each pass's Translations is destroyed at the end of the loop body, so the next language
        // is installed over English.
        Translations translations;
        ASSERT_TRUE(translations.install(kBuiltFolder, QString::fromLatin1(c.language)));
        EXPECT_EQ(quiet::pauseToolTip(halfPastTwo()), QString::fromUtf8(c.paused));
        EXPECT_EQ(errors::failedToSetData(QStringLiteral("Mode")), QString::fromUtf8(c.failed));
    }
    // Gone with the object: English again.
    EXPECT_EQ(quiet::pauseToolTip(halfPastTwo()), QStringLiteral("Bells paused until 14:30"));
}

TEST(Translations, EnglishIsTheTextAsWrittenWithoutATranslatorOrAskedFor) {
    const auto expectEnglish = [] {
        EXPECT_EQ(quiet::pauseToolTip(halfPastTwo()), QStringLiteral("Bells paused until 14:30"));
        EXPECT_EQ(errors::failedToSetData(QStringLiteral("Mode")),
                  QStringLiteral("Failed to set data for 'Mode'"));
        EXPECT_EQ(errors::invalidDataType(QStringLiteral("Bell")),
                  QStringLiteral("Invalid data type for 'Bell'"));
        EXPECT_EQ(errors::tooLargeToRead(QStringLiteral("x.conf"), 1024),
                  QStringLiteral("'x.conf' is too large to be read as settings (over 1024 KB)"));
        EXPECT_EQ(errors::notAnInteger(QStringLiteral("2o")),
                  QStringLiteral("'2o' is not a valid integer value"));
        EXPECT_EQ(errors::noDeviceOpen(), QStringLiteral("No MCI device open"));
    };
    {
        SCOPED_TRACE("no translator");
        expectEnglish();
    }
    // These English forms make install succeed without installing a catalogue, leaving language()
    // empty.
    for (const char* asked : {"en", "en_US", "en-GB"}) {
        SCOPED_TRACE(asked);
        Translations translations;
        EXPECT_TRUE(translations.install(kBuiltFolder, QString::fromLatin1(asked)));
        EXPECT_EQ(translations.language(), QString());
        expectEnglish();
    }
    {
        SCOPED_TRACE("a language not shipped");
        Translations translations;
        // An unshipped language makes install fail and leaves the texts English.
        EXPECT_FALSE(translations.install(kBuiltFolder, QStringLiteral("xx")));
        EXPECT_EQ(translations.language(), QString());
        expectEnglish();
    }
}

TEST(Translations, AnotherLanguageReplacesTheOneBefore) {
    // Installing twice on one object: the second language takes over both language() and the
    // texts.
    Translations translations;
    ASSERT_TRUE(translations.install(kBuiltFolder, QStringLiteral("de")));
    ASSERT_TRUE(translations.install(kBuiltFolder, QStringLiteral("it")));
    EXPECT_EQ(translations.language(), QStringLiteral("it"));
    EXPECT_EQ(quiet::pauseToolTip(halfPastTwo()),
              QStringLiteral("Campane in pausa fino alle 14:30"));
}

} // namespace
