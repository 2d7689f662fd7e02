// The paused tray icon: the program's bell in its own colours, with a pause
// mark that carries the state and reads on light and dark panels, at every
// size a tray asks for.

#include "ui/PausedBellIcon.h"

#include "resources/AppIcon.h"

#include "support/TestSupport.h"
#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

namespace {

[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QApplication>();

// WCAG's relative luminance and contrast ratio.
double luminance(QRgb px) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(px)) + 0.7152 * channel(qGreen(px)) + 0.0722 * channel(qBlue(px));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixel as a panel of `background` shows it.
QRgb over(QRgb px, QRgb background) {
    const int a = qAlpha(px);
    const auto mix = [a](int top, int bottom) { return (top * a + bottom * (255 - a)) / 255; };
    return qRgb(mix(qRed(px), qRed(background)), mix(qGreen(px), qGreen(background)),
                mix(qBlue(px), qBlue(background)));
}

TEST(PausedBellIcon, TheBellAsItIsWithAPauseMarkAtEverySize) {
    registerAppIconResource();
    // Any report from Qt's SVG code means an icon did not render as drawn.
    std::optional<MessageLog> svg(std::in_place, MessageLog::fromSvg);
    const QIcon normal(QStringLiteral(":/icon.svg"));
    const QIcon paused = pausedBellIcon();
    ASSERT_FALSE(paused.isNull());

    for (int size : {16, 22, 24, 32, 48, 64, 256}) {
        SCOPED_TRACE(size);
        const QPixmap pixmap = paused.pixmap(size, size);
        ASSERT_EQ(pixmap.size(), QSize(size, size));
        EXPECT_EQ(paused.actualSize(QSize(size, size)), QSize(size, size));
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage bell =
            normal.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_NE(image, bell);

        const QRect mark = pauseMarkRect(QSize(size, size));
        EXPECT_TRUE(QRect(0, 0, size, size).contains(mark));
        int bellPixels = 0;
        int light = 0;
        int dark = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb px = image.pixel(x, y);
                if (!mark.contains(x, y)) {
                    // Not faded: the mark alone carries the state.
                    EXPECT_EQ(px, bell.pixel(x, y)) << x << "," << y;
                    bellPixels += qAlpha(px) == 255;
                } else if (qAlpha(px) == 255) {
                    light += qGray(px) > 200;
                    dark += qGray(px) < 80;
                }
            }
        }
        EXPECT_GT(bellPixels, size * size / 8) << "the bell is still there";
        EXPECT_GT(light, 0) << "the mark's bars";
        EXPECT_GT(dark, 0) << "the mark's disc";

        // On a light panel (Breeze's) and a dark one, a good share of the
        // mark stands out at 3:1, the least for a graphic to be made out.
        for (const QRgb panel : {qRgb(0xef, 0xf0, 0xf1), qRgb(0xff, 0xff, 0xff),
                                 qRgb(0x31, 0x36, 0x3b), qRgb(0x00, 0x00, 0x00)}) {
            SCOPED_TRACE(QColor(panel).name().toStdString());
            int standingOut = 0;
            for (int y = mark.top(); y <= mark.bottom(); ++y) {
                for (int x = mark.left(); x <= mark.right(); ++x) {
                    standingOut += contrast(over(image.pixel(x, y), panel), panel) >= 3.0;
                }
            }
            EXPECT_GE(standingOut * 4, mark.width() * mark.height()) << "of the mark's square";
        }
    }
    const QStringList svgMessages = svg->messages();
    svg.reset();
    EXPECT_TRUE(svgMessages.isEmpty()) << svgMessages.join(QLatin1Char('\n')).toStdString();
}

TEST(PausedBellIcon, NonSquareSizesCentreTheBell) {
    const QImage wide = pausedBellImage(QSize(48, 32));
    ASSERT_EQ(wide.size(), QSize(48, 32));
    EXPECT_EQ(qAlpha(wide.pixel(0, 16)), 0) << "left margin";
    EXPECT_EQ(qAlpha(wide.pixel(47, 16)), 0) << "right margin";
    EXPECT_EQ(pauseMarkRect(QSize(48, 32)).right(), 39);
    EXPECT_TRUE(pausedBellImage(QSize(0, 0)).isNull());
}

} // namespace
