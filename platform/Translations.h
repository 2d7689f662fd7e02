#pragma once

// The program's texts in the user's language: Qt Linguist catalogues of our
// own (tessaly-clock_LANG.qm) and Qt's own (qtbase_LANG.qm), so that the
// standard dialogs' buttons speak the same language as the rest. English
// is the source: with it, or with a language no catalogue is shipped for,
// nothing is installed and every text is the one written in the code.

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <functional>

// The folder of the program's catalogues. Asked in this order, the first
// that holds any catalogue wins: translations/ in the executable's own
// folder (the build folder), then ../share/tessaly-clock/translations of an
// installed tree; relative to the executable, so a moved tree finds them.
// Holding none, the first is given.
QString translationFolder(const QString& executablePath,
                          const std::function<bool(const QString& folder)>& holdsCatalogues);
// The same, asking the file system.
QString translationFolder(const QString& executablePath);

// The language to speak for the languages a user prefers, best first, as
// QLocale::uiLanguages() gives them ("de-DE", "pt-BR", "en"): the first
// that `shipped` has a catalogue for, as its file names spell it ("de",
// "pt_BR"), a regional variant falling back to its language. English stops
// the search (a user who puts it before German wants English): the result
// is then empty, as when nothing matches.
QString chooseLanguage(const QStringList& preferred,
                       const std::function<bool(const QString& language)>& shipped);

class Translations {
public:
    Translations() = default;
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Installs the catalogues for `language` ("de", "pt_BR", "pt-BR"), or
    // when it is empty for the desktop's languages, from `folder`. False
    // when a language was asked for by name and none is shipped for it;
    // English is then spoken. Needs the application object.
    bool install(const QString& folder, const QString& language);

    // The language installed ("de", "pt_BR"); empty for English.
    QString language() const { return m_language; }

private:
    void remove();

    QTranslator m_program;
    QTranslator m_qt;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
    QString m_language;
};
