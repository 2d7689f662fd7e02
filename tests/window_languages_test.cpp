// The windows in English and in every shipped language: each caption's
// mnemonic is one key that no other caption of its window or menu takes, and
// the main window keeps its designed size with every text whole and clear of
// the other controls.

#include "platform/Translations.h"
#include "platform/widgets/Controls.h"
#include "ui/MainWindow.h"
#include "ui/PauseMenu.h"
#include "ui/PreferencesDialog.h"
#include "ui/TrayMenu.h"

#include "support/TestSupport.h"
#include "support/WindowOverFakes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontDatabase>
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
            // A greyed line is there to be read, not chosen.
            captions.push_back({action->objectName(), action->text(), action->isEnabled()});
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
    pause->setPaused(QDateTime(QDate(2026, 12, 16), QTime(14, 30)));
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

QString translated(const char* source) {
    return QCoreApplication::translate("MainWindow", source);
}

// Where a control's text goes beyond the place the window gives it.
QStringList clipped(const QWidget& client) {
    QStringList found;
    const auto check = [&found](const QWidget* control, const QString& text) {
        // The style's own height for a box or a radio button may exceed a
        // designed row; the text's lines must not.
        const QSize needed(control->sizeHint().width(), control->fontMetrics().height());
        if (needed.width() > control->width() || needed.height() > control->height()) {
            found << QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
                         .arg(control->objectName(), text)
                         .arg(needed.width())
                         .arg(needed.height())
                         .arg(control->width())
                         .arg(control->height());
        }
    };
    for (const QAbstractButton* button : client.findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty()) {
            check(button, button->text());
        }
    }
    // The clock's time narrows its own font to fit.
    for (const QLabel* label : client.findChildren<QLabel*>()) {
        if (label->objectName() != QLatin1String("lblTime")) {
            check(label, label->text());
        }
    }
    // A panel's caption is drawn in its middle, among its controls.
    for (const Panel* panel : client.findChildren<Panel*>()) {
        if (panel->caption().isEmpty()) {
            continue;
        }
        const QSize size = panel->fontMetrics().size(0, panel->caption());
        const QRect text(
            QPoint((panel->width() - size.width()) / 2, (panel->height() - size.height()) / 2),
            size);
        bool clear = panel->rect().contains(text);
        for (const QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            clear = clear && !control->geometry().intersects(text);
        }
        if (!clear) {
            found << panel->objectName() + QStringLiteral(" \"") + panel->caption() +
                         QStringLiteral("\" runs into its controls or edges");
        }
    }
    return found;
}

// Controls of one parent that cover each other; a text that fits its
// control then stays clear of the others.
QStringList overlapping(const QWidget& client) {
    QStringList found;
    QList<const QWidget*> parents{&client};
    for (const QWidget* parent : client.findChildren<QWidget*>()) {
        parents << parent;
    }
    for (const QWidget* parent : parents) {
        const QList<QWidget*> controls = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                if (controls[i]->geometry().intersects(controls[j]->geometry()) &&
                    parent->layout() == nullptr) {
                    found << controls[i]->objectName() + QStringLiteral(" and ") +
                                 controls[j]->objectName();
                }
            }
        }
    }
    return found;
}

TEST_P(InEveryLanguage, TheMainWindowKeepsItsSizeAndEveryTextFitsClearOfTheOthers) {
    // Without a font for it Japanese would be measured in boxes for missing glyphs.
    if (GetParam() == "ja") {
        ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
            << "no font for Japanese is installed: the Makefile's test packages bring "
               "fonts-sawarabi-gothic";
    }
    WindowOverFakes fakes;
    MainWindow& window = *fakes.window;
    window.show();
    const QWidget* client = window.findChild<QWidget*>(QStringLiteral("client"));
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->size(), QSize(432, 359));
    EXPECT_EQ(clipped(*client).join(QStringLiteral("; ")).toStdString(), "");
    EXPECT_EQ(overlapping(*client).join(QStringLiteral("; ")).toStdString(), "");

    // The captions the timer shows while it runs.
    window.findChild<Label*>(QStringLiteral("lblSittingTime"))
        ->setCaption(translated("&Sitting Time: %1").arg(99));
    window.findChild<Label*>(QStringLiteral("lblTime2"))
        ->setCaption(translated("Wal&king Time: %1").arg(99));
    window.findChild<Button*>(QStringLiteral("bTimerStart"))->setCaption(translated("Sto&p"));
    EXPECT_EQ(clipped(*client).join(QStringLiteral("; ")).toStdString(), "") << "while running";
}

INSTANTIATE_TEST_SUITE_P(Languages, InEveryLanguage, ::testing::ValuesIn(everyLanguage()),
                         [](const auto& info) { return info.param; });

} // namespace
