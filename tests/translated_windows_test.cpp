// The windows this program shows in other languages: the tray menu and the
// About box translated, Qt's own buttons in the same language, the About
// box's texts still clear of each other, and English as written.

#include "platform/Translations.h"
#include "ui/AboutBox.h"
#include "ui/PauseMenu.h"
#include "ui/TrayMenu.h"

#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Kept only for its effect, hence [[maybe_unused]]; QApplication rather than QCoreApplication
// because every test here builds widgets.
[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QApplication>();

// Compiled catalogues come from the build tree, so these tests need the translations built first.
const QString kBuiltFolder = QStringLiteral(TESSALY_BINARY_DIR "/translations");

// Walks depth first: each action's text, then at once the texts of its submenu, so the German test
// expects the pause caption followed by its three choices before the paused-until line.
QStringList menuTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts << action->text();
        if (action->menu()) {
            texts << menuTexts(*action->menu());
        }
    }
    return texts;
}

// Every caption of the tray menu with its pause items, and of the About box.
QStringList everyCaption() {
    TrayMenu menu;
    // Built the same way as in the German test, so both lists hold the pause items; the returned
    // pointer is not kept.
    new PauseMenuItems(&menu, menu.exitAction());
    AboutBox box;
    // The order is menu, title, labels, then buttons; the English test compares two calls element
    // by element, so both calls must find children in the same order.
    QStringList texts = menuTexts(menu);
    texts << box.windowTitle();
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (const QAbstractButton* button : box.findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    return texts;
}

// Fixes every German caption with its mnemonic; the pause end of 14:30 is what the paused-until
// line shows.
TEST(TranslatedWindows, GermanCaptionsInTheTrayMenuAndTheAboutBox) {
    Translations translations;
    ASSERT_TRUE(translations.install(kBuiltFolder, QStringLiteral("de")));
    TrayMenu menu;
    auto* pause = new PauseMenuItems(&menu, menu.exitAction());
    pause->setPaused(QDateTime(QDate(2026, 12, 16), QTime(14, 30)));
    EXPECT_EQ(menuTexts(menu),
              QStringList({"&Öffnen", "Glocken &pausieren", "Für &1 Stunde", "Für &3 Stunden",
                           "&Bis morgen", "Glocken pausiert bis 14:30", "Pause be&enden",
                           "&Beenden", "Ent&fernen"}));
    AboutBox box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("Label5"))->text(),
              QStringLiteral("Eine Glockenuhr für achtsame Tage."));
    // Only the prefix is fixed, so the minor and later numbers can change without this test
    // failing.
    EXPECT_TRUE(box.findChild<QLabel*>(QStringLiteral("Version"))
                    ->text()
                    .startsWith(QStringLiteral("Version = 3.")));
}

TEST(TranslatedWindows, QtsOwnButtonsSpeakTheSameLanguage) {
    // Skips rather than fails where Qt's own German catalogue is absent, since the two captions
    // checked below come from that catalogue.
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_de.qm"))) {
        GTEST_SKIP() << "Qt's German catalogue (qtbase_de.qm, Debian's qt6-translations-l10n) "
                        "is not installed in "
                     << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    }
    Translations translations;
    ASSERT_TRUE(translations.install(kBuiltFolder, QStringLiteral("de")));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Close);
    // The platform theme decides whether the buttons carry mnemonics.
    const auto caption = [&buttons](QDialogButtonBox::StandardButton which) {
        // Ampersands are dropped so a caption with or without a mnemonic matches the same expected
        // text.
        return buttons.button(which)->text().remove(QLatin1Char('&'));
    };
    EXPECT_EQ(caption(QDialogButtonBox::Cancel), QStringLiteral("Abbrechen"));
    EXPECT_EQ(caption(QDialogButtonBox::Close), QStringLiteral("Schließen"));
}

TEST(TranslatedWindows, EnglishAskedForIsTheEnglishWritten) {
    // Captures the captions with no translator installed, then installs English and expects
    // exactly the same list.
    const QStringList written = everyCaption();
    // Makes sure the captured list holds the source English, so a list that was already translated
    // could not make the comparison pass.
    ASSERT_TRUE(written.contains(QStringLiteral("Re&sume bells")));
    Translations translations;
    ASSERT_TRUE(translations.install(kBuiltFolder, QStringLiteral("en")));
    EXPECT_EQ(everyCaption(), written);
}

// The box keeps its designed size in every language: its wrapped texts may
// grow downwards, but must not run into the one below or off the panel.
TEST(TranslatedWindows, AboutBoxTextsStayClearOfEachOtherInEveryLanguage) {
    const QStringList languages =
        QString::fromLatin1(TESSALY_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_FALSE(languages.isEmpty());
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        // A new Translations and AboutBox per language, the box built after install, so each box
        // is made in that language.
        Translations translations;
        ASSERT_TRUE(translations.install(kBuiltFolder, language));
        AboutBox box;
        const QWidget* panel = box.findChild<QWidget*>(QStringLiteral("Panel1"));
        ASSERT_NE(panel, nullptr);
        QList<QLabel*> texts;
        // Listed top to bottom; the pairwise check below depends on this order.
        for (const char* name : {"Label5", "Label6", "Label1", "Label3", "Label4", "Label2"}) {
            texts << box.findChild<QLabel*>(QLatin1String(name));
            ASSERT_NE(texts.back(), nullptr) << name;
            // heightForWidth gives the height the wrapped text needs at the label's current width;
            // it must fit within the height the label has.
            EXPECT_LE(texts.back()->heightForWidth(texts.back()->width()), texts.back()->height())
                << name << " is cut off";
        }
        for (qsizetype i = 0; i + 1 < texts.size(); ++i) {
            // QRect's bottom is its last row, so a label at y 10 with height 20 has bottom 29 and
            // one starting at y 30 still passes: touching is allowed, overlapping is not.
            EXPECT_LT(texts[i]->geometry().bottom(), texts[i + 1]->geometry().top())
                << texts[i]->objectName().toStdString() << " runs into "
                << texts[i + 1]->objectName().toStdString();
        }
        EXPECT_LE(texts.back()->geometry().bottom(), panel->rect().bottom());
        const QLabel* version = box.findChild<QLabel*>(QStringLiteral("Version"));
        EXPECT_LE(version->geometry().right(), panel->rect().right());
        // The caption beside its glyph, within the style's margins.
        const auto* ok = box.findChild<QPushButton*>(QStringLiteral("OKButton"));
        ASSERT_NE(ok, nullptr);
        // The caption's advance, the icon's width, 4 pixels and the style's button margin must all
        // fit the button's width: with a 40-pixel caption, a 16-pixel icon and a margin of 6 the
        // button needs 66.
        const int needed = ok->fontMetrics().horizontalAdvance(ok->text()) +
                           ok->iconSize().width() + 4 +
                           ok->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, ok);
        EXPECT_LE(needed, ok->width()) << ok->text().toStdString() << " is cut off";
    }
}

} // namespace
