// The paused tray icon: the program's bell greyed, with a pause mark, at
// every size a tray asks for.

#include "ui/PausedBellIcon.h"

#include "resources/AppIcon.h"

#include "support/TestSupport.h"
#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QApplication>();

QStringList svgMessages;
void collectSvgMessages(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (context.category && QByteArray(context.category).startsWith("qt.svg")) {
        svgMessages.append(message);
    }
}

bool isGrey(QRgb px) {
    return qRed(px) == qGreen(px) && qGreen(px) == qBlue(px);
}

TEST(PausedBellIcon, GreyedBellWithAPauseMarkAtEverySize) {
    registerAppIconResource();
    svgMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectSvgMessages);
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
        int colouredBellPixels = 0;
        int light = 0;
        int dark = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb px = image.pixel(x, y);
                if (!mark.contains(x, y)) {
                    EXPECT_TRUE(isGrey(px)) << x << "," << y;
                    EXPECT_EQ(qAlpha(px), qAlpha(bell.pixel(x, y))) << "the bell's own outline";
                    bellPixels += qAlpha(px) == 255;
                    colouredBellPixels += qAlpha(px) == 255 && !isGrey(bell.pixel(x, y));
                } else if (qAlpha(px) == 255) {
                    light += qGray(px) > 200;
                    dark += qGray(px) < 80;
                }
            }
        }
        EXPECT_GT(bellPixels, size * size / 8) << "the bell is still there";
        EXPECT_GT(colouredBellPixels, 0) << "and was coloured before";
        EXPECT_GT(light, 0) << "the mark's bars";
        EXPECT_GT(dark, 0) << "the mark's disc";
    }
    qInstallMessageHandler(previous);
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
