// The windows in English and in every shipped language: each caption's
// mnemonic is one key that no other caption of its window or menu takes.

#include "platform/Translations.h"
#include "ui/MainWindow.h"
#include "ui/PauseMenu.h"
#include "ui/PreferencesDialog.h"
#include "ui/TrayMenu.h"

#include "support/TestSupport.h"
#include "support/WindowOverFakes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <functional>

namespace {

[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QApplication>();

const QString kBuiltFolder = QStringLiteral(TESSALY_BINARY_DIR "/translations");

std::vector<std::string> everyLanguage() {
    std::vector<std::string> languages{"en"};
    for (const QString& language :
         QString::fromLatin1(TESSALY_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        languages.push_back(language.toStdString());
    }
    return languages;
}

class InEveryLanguage : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_translations.install(kBuiltFolder, QString::fromStdString(GetParam())));
    }

private:
    Translations m_translations;
};

// A caption and who shows it.
struct Caption {
    QString owner;
    QString text;
    // Whether it must carry a mnemonic.
    bool needsMnemonic = true;
};

// The captions in one window, or one menu: where a mnemonic's key acts.
void expectOneKeyEach(const char* scope, const std::vector<Caption>& captions) {
    SCOPED_TRACE(scope);
    QHash<QString, QString> takenBy;
    for (const Caption& c : captions) {
        const QKeySequence key = QKeySequence::mnemonic(c.text);
        if (key.isEmpty()) {
            EXPECT_FALSE(c.needsMnemonic)
                << c.owner.toStdString() << ": no mnemonic in " << c.text.toStdString();
            continue;
        }
        const QString name = key.toString();
        if (takenBy.contains(name)) {
            ADD_FAILURE() << c.owner.toStdString() << " (" << c.text.toStdString() << ") and "
                          << takenBy[name].toStdString() << " both take " << name.toStdString();
        }
        takenBy.insert(name, c.owner + QStringLiteral(" (") + c.text + QLatin1Char(')'));
    }
}

std::vector<Caption> menuCaptions(const QMenu& menu) {
    std::vector<Caption> captions;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            captions.push_back({action->objectName(), action->text()});
        }
    }
    return captions;
}

// The buttons with a caption and the labels that lead to a control; a
// label without a buddy shows an ampersand as it is.
std::vector<Caption> controlCaptions(const QWidget& window,
                                     const std::function<bool(const QWidget*)>& needsMnemonic) {
    std::vector<Caption> captions;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty()) {
            captions.push_back({button->objectName(), button->text(), needsMnemonic(button)});
        }
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy()) {
            captions.push_back({label->objectName(), label->text(), needsMnemonic(label)});
        } else {
            EXPECT_TRUE(QKeySequence::mnemonic(label->text()).isEmpty())
                << label->objectName().toStdString()
                << " has no buddy for its mnemonic: " << label->text().toStdString();
        }
    }
    return captions;
}

TEST_P(InEveryLanguage, EveryMnemonicIsOneKeyNoOtherInItsWindowOrMenuTakes) {
    WindowOverFakes fakes;
    MainWindow& window = *fakes.window;
    window.show();
    std::vector<Caption> inWindow = controlCaptions(window, [](const QWidget*) { return true; });
    for (const QAction* menu : window.menuBar()->actions()) {
        inWindow.push_back({menu->menu()->objectName(), menu->text()});
        expectOneKeyEach(menu->menu()->objectName().toUtf8().constData(),
                         menuCaptions(*menu->menu()));
    }
    expectOneKeyEach("the main window", inWindow);

    TrayMenu tray;
    auto* pause = new PauseMenuItems(&tray, tray.exitAction());
    pause->setPaused(true);
    expectOneKeyEach("the tray menu", menuCaptions(tray));
    expectOneKeyEach("the pause menu", menuCaptions(*pause->pauseMenu()));

    PreferencesDialog preferences;
    // The days are seven of a kind, named by the locale; the platform's
    // theme decides whether Qt's own OK and Cancel carry one.
    expectOneKeyEach("Preferences", controlCaptions(preferences, [](const QWidget* control) {
                         return !control->objectName().startsWith(QLatin1String("cbDay")) &&
                                !control->objectName().endsWith(QLatin1String("Button"));
                     }));
}

INSTANTIATE_TEST_SUITE_P(Languages, InEveryLanguage, ::testing::ValuesIn(everyLanguage()),
                         [](const auto& info) { return info.param; });

} // namespace
