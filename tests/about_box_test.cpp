/*
 * Checks the About box as a fixed-size, non-modal window: each control's parent, place and size,
 * the label texts, fonts and colours, and the version line taken from resources/VERSION. It also
 * checks the SVG program icon and how OK, Return, Enter, Escape and a second show behave. Each
 * test gets a fresh, hidden box from the fixture.
 */
#include "ui/AboutBox.h"

#include "support/TestSupport.h"
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Kept only for the call's effect at static initialisation, before any test runs; the variable is
// never read.
[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QApplication>();

class AboutBoxTest : public ::testing::Test {
protected:
    // sendEvent delivers the press and the release synchronously and straight to the target,
    // whatever has the focus.
    void press(QWidget* target, int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &up);
    }

    // Finds a descendant by object name. A miss is recorded as a failure naming the child, but
    // null is still returned to the caller.
    template <typename T> T* child(const char* name) {
        T* found = box.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    AboutBox box;
};

TEST_F(AboutBoxTest, WindowIsAFixedModelessBoxAtItsDesignedPlace) {
    EXPECT_FALSE(box.isVisible()) << "created hidden";
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(box.pos(), QPoint(42, 195));
    EXPECT_EQ(box.size(), QSize(371, 468));
    EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "fixed size";
    EXPECT_FALSE(box.isModal());
    EXPECT_EQ(box.windowModality(), Qt::NonModal);
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

// Autosized labels keep their place and show their whole text; word-wrapped
// ones keep their place and width, and their text fits the designed height,
// so no text runs into the one below it.
TEST_F(AboutBoxTest, ControlsSitWhereTheDesignPutsThem) {
    // Fixed compares the exact size. Autosize requires the label's size hint, so its whole text
    // shows. Wrapped compares the designed size and checks that the wrapped text fits in it.
    enum Sizing { Fixed, Autosize, Wrapped };
    const struct {
        const char* name;
        const char* parent;
        QRect geometry;
        Sizing sizing;
    } cases[] = {
        {"Panel1", "AboutBox", {9, 8, 353, 409}, Fixed},
        {"ProgramIcon", "Panel1", {8, 8, 41, 33}, Fixed},
        {"ProductName", "Panel1", {88, 16, 78, 13}, Autosize},
        {"Version", "Panel1", {88, 40, 47, 13}, Autosize},
        {"Label5", "Panel1", {8, 64, 174, 26}, Wrapped},
        {"Label6", "Panel1", {8, 104, 317, 39}, Wrapped},
        {"Label1", "Panel1", {8, 168, 327, 52}, Wrapped},
        {"Label3", "Panel1", {6, 224, 310, 52}, Wrapped},
        {"Label4", "Panel1", {6, 280, 293, 39}, Wrapped},
        {"Label2", "Panel1", {7, 324, 331, 52}, Wrapped},
        {"OKButton", "AboutBox", {143, 425, 77, 27}, Fixed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* widget = box.findChild<QWidget*>(QLatin1String(c.name));
        ASSERT_NE(widget, nullptr);
        // Matching the direct parent's name catches a control put in the wrong container, since
        // positions are relative to that parent.
        EXPECT_EQ(widget->parentWidget()->objectName(), QLatin1String(c.parent));
        EXPECT_EQ(widget->pos(), c.geometry.topLeft());
        switch (c.sizing) {
        case Fixed:
            EXPECT_EQ(widget->size(), c.geometry.size());
            break;
        case Autosize:
            EXPECT_EQ(widget->size(), widget->sizeHint());
            break;
        case Wrapped: {
            const auto* label = qobject_cast<const QLabel*>(widget);
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->wordWrap());
            EXPECT_EQ(widget->size(), c.geometry.size());
            // This is the height the wrapped text needs at the label's real width; for example,
            // Label1 at 327 px must need no more than 52 px.
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
            break;
        }
        }
    }
}

TEST_F(AboutBoxTest, TextsAndFonts) {
    const struct {
        const char* name;
        const char* text;
        bool bold;
        bool black;
    } cases[] = {
        {"ProductName", "Tessaly Clock", true, true},
        {"Label1",
         "The default bell sound is a meditation bell, with a small awakening tap at the start.  "
         "When it rings, focus on the sound of the bell until you can no longer hear it.  Take "
         "that moment to step out of the rush of daily life...breathe, smile.",
         false, true},
        {"Label3",
         "The meditation timer starts with three sounds of the bell.  After the sitting time, it "
         "rings once more for stretching, then after a minute two small chimes indicate to stand "
         "and start walking.  Finally, two small chimes indicate the end of the meditation.",
         false, false},
        {"Label4",
         "There is a pause until the top of the minute before the first bell chimes. Selecting "
         "the 'Multiple Sittings' checkbox will cause the meditation timer to loop until you hit "
         "the Stop button.",
         false, false},
        {"Label2",
         "You may want to adjust the volume of your computer to keep the bells from startling you "
         "or visitors.  Right-clicking on the icon in the system tray will allow you to either "
         "exit the program one time, or to remove it until it is run again.",
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* label = box.findChild<QLabel*>(QLatin1String(c.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
        // pixelSize is -1 for a font set in points, so this also requires the size to be set in
        // pixels.
        EXPECT_EQ(label->font().pixelSize(), 11);
        EXPECT_EQ(label->font().bold(), c.bold);
        if (c.black) {
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        }
    }
    // The instructions read from top to bottom in this order.
    EXPECT_LT(child<QLabel>("Label1")->y(), child<QLabel>("Label3")->y());
    EXPECT_LT(child<QLabel>("Label3")->y(), child<QLabel>("Label4")->y());
    EXPECT_LT(child<QLabel>("Label4")->y(), child<QLabel>("Label2")->y());
    // For these two labels only non-empty bold text is required, not exact wording.
    for (const char* name : {"Label5", "Label6"}) {
        const auto* label = box.findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->text().isEmpty()) << name;
        EXPECT_TRUE(label->font().bold()) << name;
    }
    EXPECT_EQ(child<QPushButton>("OKButton")->text(), QStringLiteral("&OK"));
    EXPECT_FALSE(child<QPushButton>("OKButton")->icon().isNull()) << "the check-mark glyph";
    EXPECT_TRUE(child<QPushButton>("OKButton")->font().bold());
}

// The version line, from the version's one home, resources/VERSION.
QString versionLine() {
    // Only the first line is read, and trimmed drops its line break. If the file fails to open, a
    // failure is recorded and the result is just the prefix.
    QFile source(QStringLiteral(TESSALY_SOURCE_DIR "/resources/VERSION"));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    return QStringLiteral("Version = ") + QString::fromUtf8(source.readLine()).trimmed();
}

TEST_F(AboutBoxTest, VersionLineShowsTheProgramsVersion) {
    EXPECT_EQ(child<QLabel>("Version")->text(), versionLine());
    EXPECT_TRUE(child<QLabel>("Version")->font().bold());
}

// The icon is the SVG drawn for the program: it renders at any size without
// a word from Qt's SVG code, so the tray and the title bar get it crisp.
TEST_F(AboutBoxTest, ProgramIconRendersTheSvgAtEverySize) {
    // Any report from Qt's SVG code means the icon did not render as drawn.
    std::optional<MessageLog> svg(std::in_place, MessageLog::fromSvg);
    // Capture stays open while the icon renders at six sizes and a second box is built, so reports
    // from either count. The reset then ends it before the checks.
    const QIcon icon(QStringLiteral(":/icon.svg"));
    QList<QImage> images;
    for (int size : {16, 22, 24, 32, 48, 256}) {
        images.append(icon.pixmap(size, size).toImage());
    }
    AboutBox another;
    const QStringList svgMessages = svg->messages();
    svg.reset();

    EXPECT_TRUE(svgMessages.isEmpty()) << svgMessages.join(QLatin1Char('\n')).toStdString();
    // An icon made of bitmaps never reports more than its largest bitmap, so a full 256 shows that
    // the SVG itself was drawn.
    EXPECT_EQ(icon.actualSize(QSize(256, 256)), QSize(256, 256)) << "drawn, not a scaled bitmap";
    for (const QImage& image : images) {
        bool drawn = false;
        // One fully opaque pixel is enough to count as drawn; a blank or wholly translucent image
        // fails and names its width.
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x) {
                drawn = qAlpha(image.pixel(x, y)) == 255;
            }
        }
        EXPECT_TRUE(drawn) << image.width() << " px";
    }
    const QPixmap shown = child<QLabel>("ProgramIcon")->pixmap();
    ASSERT_FALSE(shown.isNull());
    // The device pixel ratio is divided out, so a 64 px pixmap on a 2x screen still reads as 32 by
    // 32.
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), QSize(32, 32));
    EXPECT_EQ(shown.toImage(), icon.pixmap(32, 32).toImage()) << "the application's icon";
}

TEST_F(AboutBoxTest, OkHidesTheBoxWithoutDestroyingIt) {
    box.show();
    ASSERT_TRUE(box.isVisible());
    child<QPushButton>("OKButton")->click();
    EXPECT_FALSE(box.isVisible());
    box.show();
    // The labels still read right on the second show, so OK hid the box rather than destroying it.
    EXPECT_EQ(child<QLabel>("Version")->text(), versionLine());
    // The title bar's close button hides it in the same way.
    EXPECT_TRUE(box.close());
    EXPECT_FALSE(box.isVisible());
    // Without this attribute close only hides, and the box stays valid for the fixture's
    // destructor.
    EXPECT_FALSE(box.testAttribute(Qt::WA_DeleteOnClose));
}

TEST_F(AboutBoxTest, EnterPressesOkWhereverItLands) {
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Four presses in all, Return and Enter each sent to the box and to OK, every one after a
        // fresh show.
        for (QWidget* target :
             {static_cast<QWidget*>(&box), static_cast<QWidget*>(child<QPushButton>("OKButton"))}) {
            box.show();
            press(target, key);
            EXPECT_FALSE(box.isVisible()) << key << ' ' << target->objectName().toStdString();
        }
    }
}

TEST_F(AboutBoxTest, EscapeDoesNothing) {
    box.show();
    // Escape reaches both OK and the box, and neither press may hide it.
    press(child<QPushButton>("OKButton"), Qt::Key_Escape);
    press(&box, Qt::Key_Escape);
    EXPECT_TRUE(box.isVisible());
}

TEST_F(AboutBoxTest, ShownTwiceIsOneBoxWithTheFocusOnOk) {
    box.show();
    box.activateWindow();
    box.show();
    box.raise();
    // Lets the pending show, activation and focus changes take effect before windows and focus are
    // inspected.
    QApplication::processEvents();
    int shown = 0;
    // Counts visible top-level About boxes; the two shows must leave exactly one.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        shown += window->isVisible() && qobject_cast<AboutBox*>(window) ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(child<QPushButton>("OKButton")->hasFocus());
}

} // namespace
