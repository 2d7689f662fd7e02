// The picture of one's practice over a fixed log: the calendar's shades as
// drawn, the totals, and streaks that run over a month's end and through a
// night when summer time began.

#include "ui/SittingsCalendar.h"
#include "ui/SittingsWindow.h"

#include "support/TestSupport.h"
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QApplication>();

// Today is Thursday 2 April 2026. Summer time began in the night to Sunday
// 29 March: the sittings at 00:30 (+01:00) and 23:45 (+02:00) are both that
// Sunday's, and the one late on Saturday stays Saturday's, whatever the zone
// the test runs in.
const char* const kLog = "start,sitting,walking,loop,rounds,sat,end\n"
                         "2026-02-10T07:00:00+01:00,10,0,no,1,10,completed\n"
                         "2026-02-11T07:00:00+01:00,10,0,no,1,10,completed\n"
                         "2026-02-12T07:00:00+01:00,10,0,no,1,10,completed\n"
                         "2026-02-13T07:00:00+01:00,10,0,no,0,0,stopped\n"
                         "2026-03-28T23:30:00+01:00,20,0,no,1,20,completed\n"
                         "a line a hand broke\n"
                         "2026-03-29T00:30:00+01:00,10,0,no,1,10,completed\n"
                         "2026-03-29T23:45:00+02:00,30,0,no,1,30,completed\n"
                         "2026-03-30T06:00:00+02:00,15,0,no,1,15,completed\n"
                         "2026-03-31T06:00:00+02:00,20,5,yes,3,60,stopped\n"
                         "2026-04-01T06:00:00+02:00,5,0,no,1,5,completed\n"
                         "2026-04-02T06:00:00+02:00,20,0,no,0,0,stopped\n";
const QDate kToday(2026, 4, 2);

template <typename T = QWidget> T* part(QWidget& window, const char* name) {
    auto* found = window.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    return dark;
}

TEST(SittingsWindow, TotalsAndStreaks) {
    SittingsWindow window;
    window.showLog(sittings::read(QLatin1String(kLog)), kToday);
    const struct {
        const char* label;
        const char* text;
    } cases[] = {
        {"lblWeek", "1 h 20 min"}, // Monday 30 March to today
        {"lblMonth", "5 min"},     // April alone
        {"lblAllTime", "2 h 50 min in 11 sittings"},
        {"lblCurrentStreak", "5 days"}, // 28 March to 1 April: today has no minute yet
        {"lblLongestStreak", "5 days"}, // longer than 10-12 February
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(part<QLabel>(window, c.label)->text(), QLatin1String(c.text));
        EXPECT_FALSE(part<QLabel>(window, c.label)->accessibleName().isEmpty());
    }
    EXPECT_FALSE(part<QLabel>(window, "lblSkipped")->isHidden());
    EXPECT_TRUE(part<QLabel>(window, "lblSkipped")->text().startsWith("1 lines"));
    auto* latest = part<QTreeWidget>(window, "lstLatest");
    ASSERT_EQ(latest->topLevelItemCount(), 11);
    EXPECT_EQ(latest->topLevelItem(0)->text(3), "stopped"); // the newest first
    EXPECT_EQ(latest->topLevelItem(1)->text(1), "5 min");
    EXPECT_EQ(latest->topLevelItem(2)->text(2), "20 min + 5 min walking, loop, 3 rounds");
}

TEST(SittingsWindow, ShadesAsDrawnInLightAndDark) {
    const struct {
        const char* day;
        int shade;
    } days[] = {
        {"2026-02-12", 1}, {"2026-02-13", 0}, // stopped before a minute
        {"2026-03-28", 2}, {"2026-03-29", 3}, // 10 + 30 minutes on the Sunday
        {"2026-03-31", 4}, {"2026-04-01", 1}, {"2026-04-02", 0}, {"2026-03-01", 0},
    };
    for (const QPalette& palette : {QApplication::palette(), darkPalette()}) {
        SittingsWindow window;
        window.setPalette(palette);
        window.showLog(sittings::read(QLatin1String(kLog)), kToday);
        auto* calendar = part<SittingsCalendar>(window, "calSittings");
        ASSERT_TRUE(calendar);
        EXPECT_EQ(calendar->firstDay(), QDate(2025, 10, 6)); // a Monday, 26 weeks back
        QImage image(calendar->sizeHint(), QImage::Format_ARGB32);
        image.fill(palette.color(QPalette::Window));
        calendar->resize(calendar->sizeHint());
        calendar->render(&image);
        std::vector<QColor> colours;
        for (int shade = 0; shade < 5; ++shade) {
            colours.push_back(SittingsCalendar::shadeColor(shade, palette));
            EXPECT_NE(colours.back(), palette.color(QPalette::Window)) << shade;
        }
        EXPECT_EQ(std::set<QRgb>({colours[0].rgb(), colours[1].rgb(), colours[2].rgb(),
                                  colours[3].rgb(), colours[4].rgb()})
                      .size(),
                  5u);
        for (const auto& d : days) {
            SCOPED_TRACE(d.day);
            const QDate day = QDate::fromString(QLatin1String(d.day), Qt::ISODate);
            EXPECT_EQ(calendar->shadeAt(day), d.shade);
            const QRect cell = calendar->cellRect(day);
            ASSERT_FALSE(cell.isEmpty());
            // Off the centre: today's outline does not reach there.
            EXPECT_EQ(image.pixelColor(cell.center() + QPoint(1, 1)).rgb(),
                      colours[std::size_t(d.shade)].rgb());
        }
        EXPECT_TRUE(calendar->cellRect(kToday.addDays(1)).isEmpty());
    }
}

TEST(SittingsWindow, ReadableAtEveryScale) {
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        SittingsWindow window;
        QFont font = window.font();
        font.setPointSizeF(font.pointSizeF() * scale);
        window.setFont(font);
        window.showLog(sittings::read(QLatin1String(kLog)), kToday);
        auto* calendar = part<SittingsCalendar>(window, "calSittings");
        // Squares grow with the text, never touch, and all fit.
        EXPECT_GE(calendar->cellSize(), QFontMetrics(font).height() / 2);
        const QRect whole(QPoint(0, 0), calendar->sizeHint());
        for (QDate day = calendar->firstDay(); day < kToday; day = day.addDays(1)) {
            ASSERT_FALSE(calendar->cellRect(day).intersects(calendar->cellRect(day.addDays(1))));
            ASSERT_TRUE(whole.contains(calendar->cellRect(day)));
        }
        auto* legend = part(window, "legendSittings");
        int textWidth = 0;
        for (const QString& text : SittingsLegend::labels()) {
            textWidth += QFontMetrics(font).horizontalAdvance(text);
        }
        EXPECT_GT(legend->sizeHint().width(), textWidth);
        EXPECT_FALSE(calendar->accessibleName().isEmpty());
        EXPECT_FALSE(legend->accessibleName().isEmpty());
    }
}

TEST(SittingsWindow, AnEmptyLogIsASentence) {
    for (const char* log : {"", "start,sitting,walking,loop,rounds,sat,end\n", "nonsense\n"}) {
        SCOPED_TRACE(log);
        SittingsWindow window;
        window.showLog(sittings::read(QLatin1String(log)), kToday);
        auto* pages = window.findChild<QStackedWidget*>();
        ASSERT_TRUE(pages);
        auto* sentence = part<QLabel>(window, "lblNoSittings");
        EXPECT_EQ(pages->currentWidget(), sentence);
        EXPECT_TRUE(sentence->text().startsWith("No sittings yet."));
    }
}

// A keyboard user closes the window as a dialog, with Escape, from the list
// of sittings as from the window itself; other keys leave it open.
TEST(SittingsWindow, EscapeClosesIt) {
    const struct {
        const char* to; // the list, or the window
        int key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
    } cases[] = {
        {"list", Qt::Key_Escape, Qt::NoModifier, true},
        {"window", Qt::Key_Escape, Qt::NoModifier, true},
        {"list", Qt::Key_Return, Qt::NoModifier, false},
        {"window", Qt::Key_Escape, Qt::ShiftModifier, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.to) + " " + std::to_string(c.key));
        SittingsWindow window;
        window.showLog(sittings::read(QLatin1String(kLog)), kToday);
        window.show();
        QWidget* target = std::string(c.to) == "list"
                              ? static_cast<QWidget*>(window.findChild<QTreeWidget*>())
                              : &window;
        ASSERT_NE(target, nullptr);
        // Sent as the application delivers it: up from the list when it
        // leaves the key.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        QApplication::sendEvent(target, &press);
        EXPECT_EQ(window.isVisible(), !c.closes);
    }
}

// Closed by a button of its own, which a screen reader finds by its name,
// whether the log is empty or not.
TEST(SittingsWindow, ClosedByItsButton) {
    for (const char* log : {"", kLog}) {
        SCOPED_TRACE(log);
        SittingsWindow window;
        window.showLog(sittings::read(QLatin1String(log)), kToday);
        window.show();
        auto* close = part<QPushButton>(window, "CloseButton");
        ASSERT_TRUE(close);
        EXPECT_TRUE(close->isVisible());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(close);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Close"));
        close->click();
        EXPECT_FALSE(window.isVisible());
    }
}

} // namespace
