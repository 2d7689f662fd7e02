#pragma once

// The calendar of the last 26 weeks: a column a week, Monday at the top, one
// square a day shaded by the minutes sat. Sized from the font, so that it
// reads at every scale; coloured from the palette, light or dark.

#include <QDate>
#include <QMap>
#include <QWidget>

class SittingsCalendar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWeeks = 26;

    explicit SittingsCalendar(QWidget* parent = nullptr);
    void setDays(const QMap<QDate, int>& minutesByDay, const QDate& today);

    QDate firstDay() const { return m_today.addDays(1 - m_today.dayOfWeek() - 7 * (kWeeks - 1)); }
    QDate lastDay() const { return m_today; }
    // The shade a day is drawn in, and that shade's colour in `palette`.
    int shadeAt(const QDate& day) const;
    static QColor shadeColor(int shade, const QPalette& palette);
    // Where a day's square is drawn; empty outside the calendar.
    QRect cellRect(const QDate& day) const;
    int cellSize() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    int step() const { return cellSize() + cellSize() / 4; }

    QMap<QDate, int> m_minutes;
    QDate m_today;
};

// The shades' key: a square and its lower bound in minutes for each.
class SittingsLegend : public QWidget {
    Q_OBJECT

public:
    explicit SittingsLegend(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The legend's texts, from no sitting up.
    static QStringList labels();

protected:
    void paintEvent(QPaintEvent* event) override;
};
