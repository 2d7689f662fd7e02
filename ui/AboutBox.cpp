#include "ui/AboutBox.h"

#include "core/ProductIdentity.h"
#include "platform/widgets/Controls.h"
#include "resources/AppIcon.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

namespace {

constexpr int kClientWidth = 371;
constexpr int kClientHeight = 468;
constexpr int kTextPixels = 11;
// How far the box may condense its text to fit the designed boxes.
constexpr int kNarrowestStretch = 70;

struct Box {
    int left;
    int top;
    int width;
    int height;
};

QFont textFont(bool bold) {
    QFont font;
    font.setPixelSize(kTextPixels);
    font.setBold(bold);
    return font;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, Box box, bool bold, bool wrap,
              bool black) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(box.left, box.top, box.width, box.height);
    l->setFont(textFont(bold));
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (black) {
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(palette);
    }
    return l;
}

bool fits(const QLabel* l, const QSize& designed) {
    return l->heightForWidth(designed.width()) <= designed.height();
}

// The design's "MS Sans Serif" is narrower than the sans fonts of most
// desktops: at the same pixel height their words overflow the boxes the
// design gives the texts, and each text would run into the one below. So the
// box keeps the height and condenses the platform's font just enough for
// every wrapped text to fit its box.
void condenseToFit(const QList<QLabel*>& labels, const QList<QLabel*>& wrapped) {
    QList<QSize> designed;
    for (const QLabel* l : wrapped) {
        designed.append(l->size());
    }
    for (int stretch = QFont::Unstretched; stretch >= kNarrowestStretch; stretch -= 5) {
        for (QLabel* l : labels) {
            QFont font = l->font();
            font.setStretch(stretch);
            l->setFont(font);
        }
        bool all = true;
        for (qsizetype i = 0; i < wrapped.size() && all; ++i) {
            all = fits(wrapped[i], designed[i]);
        }
        if (all) {
            break;
        }
    }
    // A wrapped label keeps its width and grows downwards as its text needs.
    for (qsizetype i = 0; i < wrapped.size(); ++i) {
        QLabel* l = wrapped[i];
        l->resize(designed[i].width(),
                  std::max(designed[i].height(), l->heightForWidth(designed[i].width())));
    }
}

} // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    registerAppIconResource();
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    // Fixed size, the close button only. It stays on top like the main
    // window, so Help > About brings it in front of the main window too.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(kClientWidth, kClientHeight);
    move(42, 195);
    setModal(false);
    QFont windowFont;
    windowFont.setPixelSize(13);
    setFont(windowFont);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);

    auto* panel = new Panel(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(9, 8, 353, 409);

    m_icon = new QLabel(panel);
    m_icon->setObjectName(QStringLiteral("ProgramIcon"));
    m_icon->setGeometry(8, 8, 41, 33);
    m_icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_icon->setPixmap(appIcon().pixmap(32, 32));

    m_productName = label(panel, "ProductName", QString::fromUtf8(product::kDisplayName),
                          {88, 16, 78, 13}, true, false, true);
    m_version = label(panel, "Version", QString(), {88, 40, 47, 13}, true, false, true);
    QLabel* purpose = label(panel, "Label5", tr("A bell clock for mindful days."), {8, 64, 174, 26},
                            true, true, true);
    QLabel* modes = label(panel, "Label6",
                          tr("It rings on the hour, on the quarters or at random "
                             "moments, and times your sitting and walking."),
                          {8, 104, 317, 39}, true, true, true);
    m_bellText = label(panel, "Label1",
                       tr("The default bell sound is a meditation bell, with a small "
                          "awakening tap at the start.  When it rings, focus on the sound "
                          "of the bell until you can no longer hear it.  Take that moment "
                          "to step out of the rush of daily life...breathe, smile."),
                       {8, 168, 327, 52}, false, true, true);
    m_timerText = label(panel, "Label3",
                        tr("The meditation timer starts with three sounds of the bell.  "
                           "After the sitting time, it rings once more for stretching, then "
                           "after a minute two small chimes indicate to stand and start "
                           "walking.  Finally, two small chimes indicate the end of the "
                           "meditation."),
                        {6, 224, 310, 52}, false, true, false);
    m_pauseText = label(panel, "Label4",
                        tr("There is a pause until the top of the minute before the first "
                           "bell chimes. Selecting the 'Multiple Sittings' checkbox will "
                           "cause the meditation timer to loop until you hit the Stop "
                           "button."),
                        {6, 280, 293, 39}, false, true, false);
    m_volumeText = label(panel, "Label2",
                         tr("You may want to adjust the volume of your computer to keep the "
                            "bells from startling you or visitors.  Right-clicking on the "
                            "icon in the system tray will allow you to either exit the "
                            "program one time, or to remove it until it is run again."),
                         {7, 324, 331, 52}, false, true, true);
    condenseToFit({m_productName, m_version, purpose, modes, m_bellText, m_timerText, m_pauseText,
                   m_volumeText},
                  {purpose, modes, m_bellText, m_timerText, m_pauseText, m_volumeText});
    m_productName->adjustSize();

    // Qt's own glyph for "OK" is an arrow; the check mark is the one it
    // draws for "Apply".
    m_okButton =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), tr("&OK"), this);
    m_okButton->setObjectName(QStringLiteral("OKButton"));
    m_okButton->setGeometry(143, 425, 77, 27);
    QFont buttonFont = textFont(true);
    buttonFont.setStretch(m_productName->font().stretch());
    m_okButton->setFont(buttonFont);
    QPalette buttonPalette = m_okButton->palette();
    buttonPalette.setColor(QPalette::ButtonText, Qt::black);
    m_okButton->setPalette(buttonPalette);
    // Enter presses it wherever the focus is; it also takes the focus when
    // the box is shown.
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QWidget::hide);
    setFocusProxy(m_okButton);

    showVersion();
}

void AboutBox::showVersion() {
    m_version->setText(tr("Version = %1").arg(QLatin1String(product::kVersion)));
    m_version->adjustSize();
}

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        fitIntoScreen();
    }
}

// The designed place and size suit a screen of 800 pixels at 96 dpi. On a
// smaller screen, or at a larger scale, the box moves into the screen's
// available area; where it is taller than that area, its text scrolls above
// an OK button that stays in view.
void AboutBox::fitIntoScreen() {
    const QScreen* where = screen();
    if (!where) {
        return;
    }
    const QRect available = where->availableGeometry();
    // The window manager's frame is known only once it has framed the box;
    // before that, a title bar of the style's height stands in for it.
    QMargins frame(geometry().left() - frameGeometry().left(),
                   geometry().top() - frameGeometry().top(),
                   frameGeometry().right() - geometry().right(),
                   frameGeometry().bottom() - geometry().bottom());
    if (frame.isNull()) {
        // Generous, so that the real frame fits within it.
        const int border = 6;
        frame = QMargins(border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border,
                         border, border);
    }
    const int roomHeight = available.height() - frame.top() - frame.bottom();
    if (!m_scrolls && roomHeight < height()) {
        m_scrolls = true;
        auto* area = new QScrollArea(this);
        area->setObjectName(QStringLiteral("AboutScroll"));
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setBackgroundRole(QPalette::Button);
        QWidget* panel = findChild<QWidget*>(QStringLiteral("Panel1"));
        auto* content = new QWidget;
        content->setFixedSize(kClientWidth, m_okButton->y() - 4);
        panel->setParent(content);
        area->setWidget(content);
        const int buttonRow = height() - m_okButton->y() + 4;
        const int boxHeight = std::max(buttonRow * 2, roomHeight);
        const int scrollBar = area->verticalScrollBar()->sizeHint().width();
        setFixedSize(kClientWidth + scrollBar, boxHeight);
        area->setGeometry(0, 0, width(), boxHeight - buttonRow);
        m_okButton->move((width() - m_okButton->width()) / 2, boxHeight - buttonRow + 4);
        area->show();
        panel->show();
    }
    m_awaitingFrame = frameGeometry() == geometry();
    placeInScreen(available, frame);
}

// Once the window manager has framed the box its frame is known, and the
// box may have to move again to lie wholly in the available area.
void AboutBox::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    const QMargins frame(geometry().left() - frameGeometry().left(),
                         geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    // Only the first time: later moves are the user's.
    if (m_awaitingFrame && isVisible() && !frame.isNull() && screen()) {
        m_awaitingFrame = false;
        placeInScreen(screen()->availableGeometry(), frame);
    }
}

void AboutBox::placeInScreen(const QRect& available, const QMargins& frame) {
    // pos() and move() place the frame's corner.
    QRect place(pos(), size().grownBy(frame));
    place.moveLeft(std::clamp(place.left(), available.left(),
                              std::max(available.left(), available.right() + 1 - place.width())));
    place.moveTop(std::clamp(place.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - place.height())));
    if (place.topLeft() != pos()) {
        // The client area is placed, not the frame: before the window
        // manager has framed the box, Qt cannot place the frame reliably.
        setGeometry(QRect(place.topLeft() + QPoint(frame.left(), frame.top()), size()));
    }
}

// The box has no cancel button: Escape does nothing.
void AboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
