/*
 * Builds a fixed-size, non-modal About dialog: a panel of labels placed at fixed pixel positions,
 * the program icon, a version line and a bold OK button. The constructor creates every child, then
 * calls FormCreate to fill in the version text from GetFileVersionText. OK only hides the dialog,
 * so the same object can be shown again without being rebuilt. Escape is swallowed rather than
 * closing the box.
 */
#include "AboutBox.h"

#include "Controls.h"
#include "VersionBlock.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

// Creates a label under parent with the given object name, geometry, 11-pixel Sans Serif font and
// top-left alignment; only boldness and word wrap vary between calls.
QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top,
              int width, int height, bool bold, bool wrap) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(left, top, width, height);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(11);
    font.setBold(bold);
    l->setFont(font);
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // std::max makes the given height a floor: a 52-pixel label whose text needs 39 stays at 52,
    // while one whose text needs 65 grows to 65.
    if (wrap) {
        // Word-wrapped labels keep their width and grow downwards.
        l->resize(width, std::max(height, l->heightForWidth(width)));
    }
    return l;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The panel's bottom edge is at 8 + 409 = 417, and the OK button's at 425 + 27 = 452, so both
    // fit inside the fixed 468-pixel height.
    setFixedSize(371, 468);
    move(42, 195);
    // Non-modal, so the rest of the program stays usable while the box is open.
    setModal(false);

    auto* panel = new Panel(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(9, 8, 353, 409);

    ProgramIcon = new QLabel(panel);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 41, 33);
    ProgramIcon->setPixmap(QIcon(QStringLiteral(":/icon.svg")).pixmap(32, 32));

    ProductName = label(panel, "ProductName", QStringLiteral("Tessaly Clock"), 88, 16, 200, 13, true,
                        false);
    // Created empty; FormCreate fills it in after construction.
    Version = label(panel, "Version", QString(), 88, 40, 200, 13, true, false);
    label(panel, "Label5", QStringLiteral("A bell clock for mindful days."), 8, 64, 174, 26, true,
          true);
    label(panel, "Label6",
          QStringLiteral("It rings on the hour, on the quarters or at random moments, "
                         "and times your sitting and walking."),
          8, 104, 317, 39, true, true);
    Label1 = label(panel, "Label1",
                   QStringLiteral("The default bell sound is a meditation bell, with a small "
                                  "awakening tap at the start.  When it rings, focus on the sound "
                                  "of the bell until you can no longer hear it.  Take that moment "
                                  "to step out of the rush of daily life...breathe, smile."),
                   8, 168, 327, 52, false, true);
    Label3 = label(panel, "Label3",
                   QStringLiteral("The meditation timer starts with three sounds of the bell.  "
                                  "After the sitting time, it rings once more for stretching, then "
                                  "after a minute two small chimes indicate to stand and start "
                                  "walking.  Finally, two small chimes indicate the end of the "
                                  "meditation."),
                   6, 224, 310, 52, false, true);
    Label4 = label(panel, "Label4",
                   QStringLiteral("There is a pause until the top of the minute before the first "
                                  "bell chimes. Selecting the 'Multiple Sittings' checkbox will "
                                  "cause the meditation timer to loop until you hit the Stop "
                                  "button."),
                   6, 280, 293, 39, false, true);
    Label2 = label(panel, "Label2",
                   QStringLiteral("You may want to adjust the volume of your computer to keep the "
                                  "bells from startling you or visitors.  Right-clicking on the "
                                  "icon in the system tray will allow you to either exit the "
                                  "program one time, or to remove it until it is run again."),
                   7, 324, 331, 52, false, true);

    // The button sits on the dialog itself, below the panel, not on the panel.
    OKButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton),
                               QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(143, 425, 77, 27);
    QFont bold(QStringLiteral("Sans Serif"));
    bold.setPixelSize(11);
    bold.setBold(true);
    OKButton->setFont(bold);
    // As the default button, OK is pressed by Enter wherever focus is in the dialog.
    OKButton->setDefault(true);
    OKButton->setAutoDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    // Focus given to the dialog passes straight to OK.
    setFocusProxy(OKButton);

    // Must run last, because it writes into Version, which has to exist by then.
    FormCreate();
}

void TAboutBox::FormCreate() {
    Version->setText(QStringLiteral("Version = ") + GetFileVersionText());
}

void TAboutBox::OKButtonClick() {
    // Hides without deleting, so the dialog and its labels survive for the next showing.
    hide();
}

// The box has no cancel button: Escape does nothing.
void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // Accepting and returning keeps QDialog's handler from seeing Escape, which would reject and
    // close the dialog; every other key still goes to it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
