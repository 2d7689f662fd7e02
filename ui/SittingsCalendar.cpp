/*
 * Draws the calendar as a grid of rounded squares, one column per week from firstDay() to today,
 * each filled with a palette blend picked by the day's shade, and shows a day's date and minutes
 * as a tooltip. setDays stores the minutes and the last day. firstDay(), cellRect, painting and
 * tooltips all derive from these two values. SittingsLegend draws its key with the same
 * shadeColor, so its squares match the calendar's.
 */
#include "ui/SittingsCalendar.h"

#include "core/SittingStats.h"

#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace {

// Blends each RGB channel in a straight line: share 0 gives `from`, 1 gives `to`, 0.5 the
// midpoint. Alpha is not carried over, so the result is opaque.
QColor mix(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

} // namespace

// Until setDays is called, the calendar ends on this fixed date, so firstDay() and the painted
// range are still well defined.
SittingsCalendar::SittingsCalendar(QWidget* parent) : QWidget(parent), m_today(QDate(2000, 1, 1)) {
    setObjectName(QStringLiteral("calSittings"));
    setAccessibleName(tr("Minutes sat each day, the last 26 weeks"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// m_today must be stored before the loop, because firstDay() is computed from it.
void SittingsCalendar::setDays(const QMap<QDate, int>& minutesByDay, const QDate& today) {
    m_minutes = minutesByDay;
    m_today = today;
    int days = 0;
    for (auto it = m_minutes.cbegin(); it != m_minutes.cend(); ++it) {
        // Counts only days inside the drawn range with some minutes, so entries before firstDay(),
        // after today or with zero minutes are left out of the description.
        if (it.key() >= firstDay() && it.key() <= today && it.value() > 0) {
            ++days;
        }
    }
    setAccessibleDescription(tr("%1 days with a sitting").arg(days));
    updateGeometry();
    update();
}

int SittingsCalendar::shadeAt(const QDate& day) const {
    // A day absent from the map reads as 0 minutes.
    return sittings::shadeFor(m_minutes.value(day));
}

QColor SittingsCalendar::shadeColor(int shade, const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    if (shade <= 0) {
        // An empty day stands out from the window in either theme.
        return mix(base, palette.color(QPalette::Text), 0.12);
    }
    // Shade 1 gets a quarter of the highlight and shade kShades-1 gets all of it (0.25 + 0.75 =
    // 1.0), with even steps between, matching the legend's top shade.
    return mix(base, palette.color(QPalette::Highlight),
               0.25 + 0.75 * (shade - 1) / (sittings::kShades - 2));
}

int SittingsCalendar::cellSize() const {
    // Follows the font, at least 6 pixels: a 16-pixel font height gives 12, and step() is then 12
    // + 3 = 15.
    return std::max(6, fontMetrics().height() * 3 / 4);
}

QRect SittingsCalendar::cellRect(const QDate& day) const {
    if (day < firstDay() || day > lastDay()) {
        return {};
    }
    // Columns are weeks and rows are weekdays. firstDay() is a Monday, so row 0 is Monday. For a
    // Wednesday today, firstDay() is 177 days earlier, so offset 177 gives week 25 and row 2.
    const qint64 offset = firstDay().daysTo(day);
    const int week = int(offset / 7);
    const int weekday = int(offset % 7);
    return {week * step(), weekday * step(), cellSize(), cellSize()};
}

QSize SittingsCalendar::sizeHint() const {
    // Counts a full step per column and row, so the size includes a trailing gap of cellSize()/4.
    return {kWeeks * step(), 7 * step()};
}

void SittingsCalendar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double radius = cellSize() / 5.0;
    // Draws only up to today, so the rest of the current week's column stays empty.
    for (QDate day = firstDay(); day <= lastDay(); day = day.addDays(1)) {
        painter.setBrush(shadeColor(shadeAt(day), palette()));
        painter.drawRoundedRect(cellRect(day), radius, radius);
    }
    // Today is outlined, so that the end of the calendar is plain.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette().color(QPalette::Text), 1));
    // Pulling the rectangle in by half a pixel puts the 1-pixel antialiased line on whole pixels
    // inside today's square.
    painter.drawRoundedRect(QRectF(cellRect(m_today)).adjusted(0.5, 0.5, -0.5, -0.5), radius,
                            radius);
}

bool SittingsCalendar::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        for (QDate day = firstDay(); day <= lastDay(); day = day.addDays(1)) {
            if (cellRect(day).contains(help->pos())) {
                QToolTip::showText(help->globalPos(),
                                   tr("%1: %2 min")
                                       .arg(QLocale().toString(day, QLocale::ShortFormat))
                                       .arg(m_minutes.value(day)),
                                   this);
                return true;
            }
        }
        // The pointer is in a gap or past today. Returning true after hiding keeps an earlier
        // tooltip from lingering and stops the base handler from showing one.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

SittingsLegend::SittingsLegend(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("legendSittings"));
    setAccessibleName(tr("Shades, in minutes a day: %1").arg(labels().join(", ")));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QStringList SittingsLegend::labels() {
    QStringList texts{tr("none")};
    for (int shade = 1; shade < sittings::kShades; ++shade) {
        // Each label shows the lowest minute count of its shade, from kShadeFloors.
        texts << tr("%1+ min").arg(sittings::kShadeFloors[shade]);
    }
    return texts;
}

QSize SittingsLegend::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int cell = metrics.height() * 3 / 4;
    int width = 0;
    for (const QString& text : labels()) {
        // Each entry takes a square, a space, its text and a gap of one font height. This is the
        // same arithmetic paintEvent uses, so the drawn key fits the hint.
        width += cell + metrics.horizontalAdvance(QLatin1Char(' ')) +
                 metrics.horizontalAdvance(text) + metrics.height();
    }
    return {width, metrics.height()};
}

void SittingsLegend::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const int cell = metrics.height() * 3 / 4;
    int x = 0;
    const QStringList texts = labels();
    // The label index is used as the shade, so "none" gets shadeColor's empty-day colour and each
    // later label gets its own shade.
    for (int shade = 0; shade < texts.size(); ++shade) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(SittingsCalendar::shadeColor(shade, palette()));
        painter.drawRoundedRect(QRect(x, (height() - cell) / 2, cell, cell), cell / 5.0,
                                cell / 5.0);
        x += cell + metrics.horizontalAdvance(QLatin1Char(' '));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(x, 0, metrics.horizontalAdvance(texts[shade]), height()),
                         Qt::AlignVCenter, texts[shade]);
        x += metrics.horizontalAdvance(texts[shade]) + metrics.height();
    }
}
