/*
 * Finds the folder holding the catalogues, picks a language from the user's preferences, and
 * installs the program's and Qt's catalogues into the application. translationFolder tries two
 * folders relative to the executable. chooseLanguage walks the preferences best first, trimming
 * regional parts. install first removes whatever an earlier call installed. It then asks
 * chooseLanguage, using a test for the program's .qm file in the folder. Finally it loads both
 * catalogues and records which were installed, so that remove undoes exactly those.
 */
#include "platform/Translations.h"

#include "core/ProductIdentity.h"
#include "core/WorkingDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace {

QString catalogueName(const QString& language) {
    return QLatin1String(product::kExecutableName) + QLatin1Char('_') + language;
}

// "pt-BR" and "pt_BR" alike, as the catalogues' file names spell it.
QString fileSpelling(QString language) {
    return language.replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool isEnglish(const QString& language) {
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en_"));
}

bool holdsAnyCatalogue(const QString& folder) {
    // Matches any of the program's catalogues: the executable's name, an underscore, then anything
    // ending in .qm.
    const QString pattern = catalogueName(QStringLiteral("*.qm"));
    return !QDir(folder).entryList({pattern}, QDir::Files).isEmpty();
}

} // namespace

QString translationFolder(const QString& executablePath,
                          const std::function<bool(const QString& folder)>& holdsCatalogues) {
    const QString own = programFolder(executablePath);
    const QString beside = QDir(own).filePath(QStringLiteral("translations"));
    const QString installed =
        QDir(programFolder(own))
            .filePath(QStringLiteral("share/") + QLatin1String(product::kDataFolderName) +
                      QStringLiteral("/translations"));
    for (const QString& folder : {beside, installed}) {
        if (holdsCatalogues(folder)) {
            return folder;
        }
    }
    return beside;
}

QString translationFolder(const QString& executablePath) {
    return translationFolder(executablePath, holdsAnyCatalogue);
}

QString chooseLanguage(const QStringList& preferred,
                       const std::function<bool(const QString& language)>& shipped) {
    for (const QString& asked : preferred) {
        QString language = fileSpelling(asked);
        if (isEnglish(language)) {
            // An English entry ends the search even when a later preference is shipped.
            return {};
        }
        // "pt_BR_x" to "pt_BR" to "pt".
        while (!language.isEmpty()) {
            if (shipped(language)) {
                return language;
            }
            const qsizetype cut = language.lastIndexOf(QLatin1Char('_'));
            // Trims the last underscore part: "pt_BR_x" cuts at 5 to "pt_BR", then at 2 to "pt".
            // "pt" has none (-1), so the language empties and the next preference is tried.
            language = cut > 0 ? language.left(cut) : QString();
        }
    }
    return {};
}

Translations::~Translations() {
    remove();
}

bool Translations::install(const QString& folder, const QString& language) {
    // Clearing first keeps a second install from stacking translators over the first.
    remove();
    const auto shipped = [&folder](const QString& code) {
        return QFileInfo(QDir(folder).filePath(catalogueName(code) + QStringLiteral(".qm")))
            .isFile();
    };
    const QStringList preferred =
        language.isEmpty() ? QLocale::system().uiLanguages() : QStringList{language};
    m_language = chooseLanguage(preferred, shipped);
    if (m_language.isEmpty()) {
        // False only when a non-English language was named and nothing matched; desktop languages
        // that match nothing are not an error.
        return language.isEmpty() || isEnglish(fileSpelling(language));
    }
    if (m_program.load(catalogueName(m_language), folder)) {
        m_programInstalled = QCoreApplication::installTranslator(&m_program);
    }
    // Qt's catalogue only beside ours: English captions over Qt's Czech
    // buttons would mix two languages in one dialog.
    if (m_qt.load(QStringLiteral("qtbase_") + m_language,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
    }
    // True even when a load fails: the language was chosen because its program catalogue file
    // exists.
    return true;
}

void Translations::remove() {
    if (m_programInstalled) {
        QCoreApplication::removeTranslator(&m_program);
        m_programInstalled = false;
    }
    if (m_qtInstalled) {
        QCoreApplication::removeTranslator(&m_qt);
        m_qtInstalled = false;
    }
    m_language.clear();
}
