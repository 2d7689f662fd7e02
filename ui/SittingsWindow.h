#pragma once

// The picture of one's practice, from the log of sittings: the calendar of
// the last 26 weeks, the totals, the streaks and the latest sittings. A view
// only: it shows the log it is given.

#include "core/SittingLog.h"

#include <QDate>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QStackedWidget;
class QTreeWidget;
class SittingsCalendar;

class SittingsWindow : public QWidget {
    Q_OBJECT

public:
    // How many of the latest sittings the list shows.
    static constexpr int kLatest = 20;

    explicit SittingsWindow(QWidget* parent = nullptr);
    void showLog(const sittings::ReadLog& log, const QDate& today);

    // "1 h 5 min", "45 min".
    static QString minutesText(int minutes);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QStackedWidget* m_pages;
    QLabel* lblNoSittings;
    SittingsCalendar* calSittings;
    QLabel* lblWeek;
    QLabel* lblMonth;
    QLabel* lblAllTime;
    QLabel* lblCurrentStreak;
    QLabel* lblLongestStreak;
    QLabel* lblSkipped;
    QTreeWidget* lstLatest;
};
