// A label that narrows its font to fit its captions: the clock's time.

#include "platform/widgets/Controls.h"

#include "support/TestSupport.h"
#include <QApplication>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QApplication>();

const QString kLong = QStringLiteral("17/12/2026 12:34:56");

bool fits(const Label& label) {
    return QFontMetrics(label.font()).horizontalAdvance(label.text()) <= label.width();
}

struct FitCase {
    const char* name;
    bool shownFirst;
};

class LabelFitTest : public ::testing::TestWithParam<FitCase> {};

// A hidden label measures nothing until it is shown; shown, it fits either
// way, and a caption of the same length later keeps the fit.
TEST_P(LabelFitTest, ALongCaptionFitsOnceShown) {
    QWidget window;
    window.resize(400, 100);
    auto* label = new Label(QStringLiteral("x"), &window);
    // Too narrow for the caption at the font's own width, wide enough once
    // narrowed.
    label->setGeometry(0, 0, QFontMetrics(label->font()).horizontalAdvance(kLong) * 85 / 100, 24);
    label->setFitToWidth(true);
    QStringList changes;
    QObject::connect(label, &Label::captionChanged,
                     [&changes](const QString& caption) { changes.append(caption); });
    if (GetParam().shownFirst) {
        window.show();
    }
    label->setCaption(kLong);
    EXPECT_EQ(label->text(), kLong);
    EXPECT_EQ(changes, QStringList{kLong}) << "the caption is reported, shown or not";
    if (!GetParam().shownFirst) {
        EXPECT_EQ(label->font().stretch(), QFont().stretch()) << "measured while hidden";
        window.show();
    }
    EXPECT_LT(label->font().stretch(), QFont::Unstretched);
    EXPECT_TRUE(fits(*label)) << label->font().stretch();

    label->setCaption(QStringLiteral("18/12/2026 01:02:03"));
    EXPECT_TRUE(fits(*label));
}

INSTANTIATE_TEST_SUITE_P(ShownOrHidden, LabelFitTest,
                         ::testing::Values(FitCase{"shown", true}, FitCase{"hidden", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
