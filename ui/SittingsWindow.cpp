/*
 * Builds a window with two stacked pages: a centred message for an empty log, and a page with the
 * calendar, legend, totals form, list of latest sittings and a note on unreadable lines. showLog
 * picks the page and fills it from sittings::statsFor and the log's records. The window can be
 * closed with its Close button or bare Escape.
 */
#include "ui/SittingsWindow.h"

#include "core/SittingStats.h"
#include "ui/SittingsCalendar.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QLabel* namedLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Lets the user select and copy a figure, without making it editable.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString daysText(int days) {
    // Only exactly 1 takes the singular, so 0 reads "0 days".
    return days == 1 ? SittingsWindow::tr("1 day") : SittingsWindow::tr("%1 days").arg(days);
}

} // namespace

// Qt::Window makes it a top-level window even when it has a parent. Every label is created with
// this as parent and is later placed by the layouts and the stack.
SittingsWindow::SittingsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_pages(new QStackedWidget(this)),
      lblNoSittings(namedLabel("lblNoSittings", this)), calSittings(new SittingsCalendar(this)),
      lblWeek(namedLabel("lblWeek", this)), lblMonth(namedLabel("lblMonth", this)),
      lblAllTime(namedLabel("lblAllTime", this)),
      lblCurrentStreak(namedLabel("lblCurrentStreak", this)),
      lblLongestStreak(namedLabel("lblLongestStreak", this)),
      lblSkipped(namedLabel("lblSkipped", this)), lstLatest(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("SittingsWindow"));
    setWindowTitle(tr("Sittings"));

    lblNoSittings->setText(tr("No sittings yet. Start the meditation timer, and every sitting, "
                              "finished or stopped, will show here."));
    lblNoSittings->setWordWrap(true);
    lblNoSittings->setAlignment(Qt::AlignCenter);
    lblNoSittings->setMargin(fontMetrics().height());

    auto* legend = new SittingsLegend(this);
    auto* totals = new QFormLayout;
    totals->addRow(tr("This week:"), lblWeek);
    totals->addRow(tr("This month:"), lblMonth);
    totals->addRow(tr("All time:"), lblAllTime);
    totals->addRow(tr("Current streak:"), lblCurrentStreak);
    totals->addRow(tr("Longest streak:"), lblLongestStreak);
    for (QLabel* label : {lblWeek, lblMonth, lblAllTime, lblCurrentStreak, lblLongestStreak}) {
        // The form's caption names the figure for a screen reader.
        label->setAccessibleName(
            qobject_cast<QLabel*>(totals->labelForField(label))->text().chopped(1));
    }

    lstLatest->setObjectName(QStringLiteral("lstLatest"));
    lstLatest->setAccessibleName(tr("Latest sittings"));
    // Makes the rows a flat list with no expand indicators.
    lstLatest->setRootIsDecorated(false);
    lstLatest->setHeaderLabels({tr("Started"), tr("Sat"), tr("Planned"), tr("Ended")});
    lstLatest->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lblSkipped->setWordWrap(true);

    auto* filled = new QWidget(this);
    auto* layout = new QVBoxLayout(filled);
    // AlignLeft keeps the fixed-size calendar and legend at their hinted size on the left instead
    // of stretched or centred.
    layout->addWidget(calSittings, 0, Qt::AlignLeft);
    layout->addWidget(legend, 0, Qt::AlignLeft);
    layout->addLayout(totals);
    auto* latestLabel = new QLabel(tr("&Latest sittings"), filled);
    // The buddy makes Alt+L move focus to the list.
    latestLabel->setBuddy(lstLatest);
    layout->addWidget(latestLabel);
    // Stretch 1 gives the list all spare height.
    layout->addWidget(lstLatest, 1);
    layout->addWidget(lblSkipped);

    m_pages->addWidget(lblNoSittings);
    // Order matters: the message is page 0 and the filled page is index 1, which showLog selects
    // by number.
    m_pages->addWidget(filled);
    // A button to close it by: a screen reader's user has no title bar to
    // reach, only the controls of the window.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CloseButton"));
    // The Close button has the reject role, so pressing it emits rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_pages);
    outer->addWidget(buttons);
    // Room for the list's four columns beside the calendar's width.
    resize(std::max(calSittings->sizeHint().width(), fontMetrics().averageCharWidth() * 80),
           fontMetrics().height() * 34);
}

// Escape closes it as it closes a dialog: a window of its own, it would
// otherwise be left to the window manager's key, which not every desktop has.
void SittingsWindow::keyPressEvent(QKeyEvent* event) {
    // Only Escape with no modifiers closes the window. Any other key goes on to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString SittingsWindow::minutesText(int minutes) {
    // 45 gives "45 min", 65 gives "1 h 5 min", and 120 gives "2 h 0 min".
    if (minutes < 60) {
        return tr("%1 min").arg(minutes);
    }
    return tr("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
}

void SittingsWindow::showLog(const sittings::ReadLog& log, const QDate& today) {
    // The text is set on every call, but the note shows only when some lines were skipped. It sits
    // on the filled page, so it is hidden while the empty-log message is up.
    lblSkipped->setVisible(log.skippedLines > 0);
    lblSkipped->setText(
        tr("%1 lines of the log could not be read and are left out.").arg(log.skippedLines));
    // With no records, the earlier figures and list stay as they were, but hidden behind the
    // message page.
    if (log.records.isEmpty()) {
        m_pages->setCurrentWidget(lblNoSittings);
        return;
    }
    m_pages->setCurrentIndex(1);
    // The same day goes to both the totals and the calendar, so streaks and squares end on the
    // same date.
    const sittings::Stats stats = sittings::statsFor(log.records, today);
    calSittings->setDays(stats.minutesByDay, today);
    lblWeek->setText(minutesText(stats.weekMinutes));
    lblMonth->setText(minutesText(stats.monthMinutes));
    lblAllTime->setText(
        tr("%1 in %2 sittings").arg(minutesText(stats.allMinutes)).arg(stats.sittings));
    lblCurrentStreak->setText(daysText(stats.currentStreak));
    lblLongestStreak->setText(daysText(stats.longestStreak));

    // Clearing first keeps repeated calls from appending to the previous rows.
    lstLatest->clear();
    const QLocale locale;
    // Walks from the last record backwards, so the top row is the log's last record. It stops at
    // kLatest rows or when the records run out.
    for (qsizetype i = log.records.size() - 1; i >= 0 && lstLatest->topLevelItemCount() < kLatest;
         --i) {
        const SittingRecord& r = log.records[i];
        QString planned = minutesText(r.plannedSitting);
        if (r.plannedWalking > 0) {
            // For example, 20 planned minutes, 10 walking and a loop of 3 rounds read "20 min + 10
            // min walking, loop, 3 rounds".
            planned += tr(" + %1 walking").arg(minutesText(r.plannedWalking));
        }
        if (r.loop) {
            planned += tr(", loop, %1 rounds").arg(r.rounds);
        }
        // The sitter's own wall time, as the log holds it.
        const QString started = locale.toString(r.start.date(), QLocale::ShortFormat) +
                                QLatin1Char(' ') + r.start.time().toString(QStringLiteral("HH:mm"));
        // Any end other than Completed is shown as "stopped".
        lstLatest->addTopLevelItem(new QTreeWidgetItem(
            {started, minutesText(r.minutesSat), planned,
             r.end == SittingEnd::Completed ? tr("completed") : tr("stopped")}));
    }
}
