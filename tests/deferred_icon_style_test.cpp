// The style whose standard pictures are fetched when first drawn.

#include "platform/widgets/DeferredIconStyle.h"

#include "support/TestSupport.h"
#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Held in a named constant only so the call runs at start-up; [[maybe_unused]] keeps the unused
// name from raising a warning.
[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QApplication>();

// Fusion, counting the pictures asked of it.
class CountingStyle : public QProxyStyle {
public:
    // The counter is held by reference, so the fixture's asked rises with each standardIcon call
    // that reaches Fusion through this proxy.
    explicit CountingStyle(int& asked)
        : QProxyStyle(QStyleFactory::create("Fusion")), m_asked(asked) {}
    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option,
                       const QWidget* widget) const override {
        ++m_asked;
        return QProxyStyle::standardIcon(picture, option, widget);
    }

private:
    int& m_asked;
};

// Renders the icon to a 16 by 16 image in the given mode, so a deferred icon and Fusion's own can
// be compared pixel for pixel.
QImage drawn(const QIcon& icon, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(QSize(16, 16), mode).toImage();
}

class DeferredIconStyleTest : public ::testing::Test {
protected:
    int asked = 0;
    // A separate Fusion style used as the reference. Its calls are not counted.
    std::unique_ptr<QStyle> fusion{QStyleFactory::create("Fusion")};
    DeferredIconStyle style{new CountingStyle(asked)};
};

TEST_F(DeferredIconStyleTest, APictureIsFetchedWhenFirstDrawnAndOnlyThen) {
    const QIcon play = style.standardIcon(QStyle::SP_MediaPlay);
    EXPECT_FALSE(play.isNull());
    EXPECT_EQ(asked, 0) << "fetched before it was drawn";
    EXPECT_EQ(drawn(play), drawn(fusion->standardIcon(QStyle::SP_MediaPlay)));
    EXPECT_EQ(drawn(play, QIcon::Disabled),
              drawn(fusion->standardIcon(QStyle::SP_MediaPlay), QIcon::Disabled));
    const QIcon copy = play; // shares the one fetched
    drawn(copy);
    // Drawing in two modes and then drawing a copy still fetched only once.
    EXPECT_EQ(asked, 1);
}

// An option describes the moment of asking: such a picture is fetched at once.
TEST_F(DeferredIconStyleTest, APictureAskedWithAnOptionIsFetchedAtOnce) {
    QStyleOption option;
    const QIcon stop = style.standardIcon(QStyle::SP_MediaStop, &option);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(drawn(stop), drawn(fusion->standardIcon(QStyle::SP_MediaStop, &option)));
}

TEST_F(DeferredIconStyleTest, AWidgetGoneBeforeTheDrawingLeavesNoPicture) {
    auto widget = std::make_unique<QWidget>();
    const QIcon icon = style.standardIcon(QStyle::SP_MediaPlay, nullptr, widget.get());
    widget.reset();
    // With its widget gone, the icon counts as empty if it renders null or is transparent at its
    // centre.
    EXPECT_TRUE(drawn(icon).isNull() || drawn(icon).pixelColor(8, 8).alpha() == 0);
    EXPECT_EQ(asked, 0);
}

} // namespace
