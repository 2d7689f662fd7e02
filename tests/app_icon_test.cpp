// The program's icon: the theme's where the theme has it, the built-in
// drawing otherwise; and the drawing fills its canvas.

#include "core/ProductIdentity.h"
#include "resources/AppIcon.h"

#include "support/TestSupport.h"
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QGuiApplication>();

// An icon theme in a folder of its own: only what a case puts there exists.
class IconTheme {
public:
    IconTheme() {
        QDir(m_root.path()).mkpath(QStringLiteral("hicolor/16x16/apps"));
        QFile index(m_root.filePath(QStringLiteral("hicolor/index.theme")));
        index.open(QIODevice::WriteOnly);
        index.write("[Icon Theme]\nName=hicolor\nDirectories=16x16/apps\n\n"
                    "[16x16/apps]\nSize=16\nType=Fixed\n");
        index.close();
        QIcon::setThemeSearchPaths({m_root.path()});
        QIcon::setFallbackSearchPaths({});
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }
    // A 16 px icon of one colour under `name`.
    void add(const QString& name, QColor colour) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(colour);
        image.save(m_root.filePath(QStringLiteral("hicolor/16x16/apps/") + name + ".png"));
    }

private:
    QTemporaryDir m_root;
};

const QString kAppId = QString::fromUtf8(product::kAppId);

TEST(AppIconTest, TheThemesIconWhereTheThemeHasIt) {
    IconTheme theme;
    theme.add(kAppId, Qt::red);
    const QIcon icon = appIcon();
    EXPECT_EQ(icon.name(), kAppId);
    EXPECT_EQ(icon.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

TEST(AppIconTest, TheBuiltInDrawingWhereTheThemeLacksIt) {
    IconTheme theme;
    theme.add(QStringLiteral("some-other-program"), Qt::red);
    const QIcon icon = appIcon();
    EXPECT_TRUE(icon.name().isEmpty()) << icon.name().toStdString();
    EXPECT_EQ(icon.pixmap(32, 32).toImage(),
              QIcon(QStringLiteral(":/icon.svg")).pixmap(32, 32).toImage());
}

// The bitmaps the build drew are the drawing itself, pixel for pixel, at the
// sizes of trays and title bars; larger places get the theme's icon.
TEST(AppIconTest, TheBuiltInBitmapsAreTheDrawing) {
    registerAppIconResource();
    const QIcon builtIn = builtInAppIcon();
    const QIcon drawing{QLatin1String(kAppIconPath)};
    EXPECT_EQ(builtIn.availableSizes(),
              QList<QSize>({{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    for (const QSize& size : builtIn.availableSizes()) {
        EXPECT_EQ(builtIn.pixmap(size).toImage(), drawing.pixmap(size).toImage()) << size.width();
    }
}

// At 16 px in a tray, a bell that leaves a quarter of its canvas empty looks
// smaller than the icons beside it.
TEST(AppIconTest, TheDrawingFillsItsCanvas) {
    registerAppIconResource();
    for (int size : {16, 64, 256}) {
        const QImage image = QIcon(QStringLiteral(":/icon.svg")).pixmap(size, size).toImage();
        int left = size, right = -1, top = size, bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) > 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        const double width = (right - left + 1) / double(size);
        const double height = (bottom - top + 1) / double(size);
        EXPECT_GE(width, 0.9) << size << " px: the bell spans " << left << ".." << right;
        EXPECT_GE(height, 0.9) << size << " px: the bell spans " << top << ".." << bottom;
    }
}

} // namespace

namespace {

// Once the program has set its window icon, the tray and the About box get
// that very icon: a size drawn for one is not drawn again for the other.
TEST(AppIconTest, OnceSetTheWindowIconIsTheOneShared) {
    IconTheme theme;
    const QIcon first = appIcon();
    QGuiApplication::setWindowIcon(first);
    EXPECT_EQ(appIcon().cacheKey(), first.cacheKey());
    QGuiApplication::setWindowIcon(QIcon());
    EXPECT_NE(appIcon().cacheKey(), first.cacheKey()) << "no icon set, a new one is made";
}

} // namespace

namespace {

// The window manager gets the icon at the sizes of title bars and switchers,
// each drawn from the icon itself when asked for.
TEST(AppIconTest, AWindowsIconOffersTheWindowManagersSizes) {
    const QIcon drawing = builtInAppIcon();
    const QIcon forWindows = asWindowIcon(drawing);
    EXPECT_EQ(forWindows.availableSizes(), QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
    for (int side : {16, 48}) {
        EXPECT_EQ(forWindows.pixmap(side, side).toImage(), drawing.pixmap(side, side).toImage())
            << side;
    }
}

} // namespace
