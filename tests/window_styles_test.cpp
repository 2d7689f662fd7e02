// The main window under each style a desktop may bring: every number edit
// shows its whole number inside its designed size, whatever padding the
// style puts around the text.

#include "platform/widgets/SpinEdit.h"
#include "ui/MainWindow.h"

#include "support/TestSupport.h"
#include "support/WindowOverFakes.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include <gtest/gtest.h>

#include <memory>

namespace {

[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QApplication>();

// What QLineEdit paints its text into: the style's contents rectangle less
// the edit's text margins and its own fixed margin of two pixels each side.
QRect textArea(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QMargins margins = edit.textMargins();
    return edit.style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
        .marginsRemoved(margins)
        .adjusted(2, 0, -2, 0);
}

class UnderStyle : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        m_saved = QApplication::style()->name();
        m_style.reset(QStyleFactory::create(QLatin1String(GetParam())));
        if (!m_style) {
            GTEST_SKIP() << "the style " << GetParam() << " cannot be loaded here (available: "
                         << QStyleFactory::keys().join(QLatin1String(", ")).toStdString() << ")";
        }
    }
    void TearDown() override { QApplication::setStyle(m_saved); }

    // The application takes the style over.
    void applyStyle() { QApplication::setStyle(m_style.release()); }

private:
    QString m_saved;
    std::unique_ptr<QStyle> m_style;
};

void expectWholeNumbers(MainWindow& window) {
    const QList<SpinEdit*> spins = window.findChildren<SpinEdit*>();
    ASSERT_FALSE(spins.isEmpty());
    for (SpinEdit* spin : spins) {
        QLineEdit* edit = spin->lineEdit();
        // The default as first shown, then the widest numbers a user can set.
        for (const QString& text : {spin->text(), QString::number(spin->minimum()),
                                    QString::number(spin->maximum()), QStringLiteral("88")}) {
            SCOPED_TRACE(spin->objectName().toStdString() + " showing " + text.toStdString());
            spin->setText(text);
            // Painting is where the edit scrolls its text to keep the cursor
            // in view; a number cut at the left shows only its last digits.
            (void)edit->grab();
            const QRect area = textArea(*edit);
            const int needed = edit->fontMetrics().horizontalAdvance(text) + 1;
            EXPECT_LE(needed, area.width()) << "text area " << area.width() << " px of an edit "
                                            << edit->width() << "x" << edit->height();
            const int middle = area.center().y();
            EXPECT_EQ(edit->cursorPositionAt(QPoint(area.left() + 1, middle)), 0)
                << "the first digit is scrolled out of view";
            EXPECT_EQ(edit->cursorPositionAt(QPoint(area.right() - 1, middle)), text.size())
                << "the last digit is out of view";
        }
    }
}

TEST_P(UnderStyle, EveryNumberEditShowsItsWholeNumber) {
    applyStyle();
    WindowOverFakes fakes;
    fakes.window->show();
    expectWholeNumbers(*fakes.window);
}

// The desktop's theme switched while the window is up: the style polishes
// the edits again.
TEST_P(UnderStyle, EveryNumberEditShowsItsWholeNumberAfterTheStyleChanges) {
    WindowOverFakes fakes;
    fakes.window->show();
    applyStyle();
    expectWholeNumbers(*fakes.window);
}

INSTANTIATE_TEST_SUITE_P(Styles, UnderStyle, ::testing::Values("Fusion", "Adwaita", "Adwaita-Dark"),
                         [](const auto& info) {
                             QString name = QLatin1String(info.param);
                             return name.remove(QLatin1Char('-')).toStdString();
                         });

} // namespace
