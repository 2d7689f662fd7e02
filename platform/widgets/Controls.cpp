#include "platform/widgets/Controls.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

bool whole(qreal value) {
    return qFuzzyCompare(value, std::round(value));
}

// Draws the style's frame so that every edge lands on whole device pixels.
// At a fractional scale (1.5, or 144 dpi) a widget's place may fall between
// device pixels, and the style's one-pixel line along such an edge is lost.
// There the style draws the frame as it would at scale 1, on the device
// pixels that are wholly the widget's, in a whole multiple of its line.
void drawWholeFrame(QWidget* widget, QPainter& painter, QStyleOptionFrame& option) {
    const QTransform device = painter.deviceTransform();
    const bool aligned = device.type() <= QTransform::TxScale && whole(device.m11()) &&
                         whole(device.m22()) && whole(device.dx()) && whole(device.dy());
    if (aligned) {
        widget->style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, widget);
        return;
    }
    const QRectF area = device.mapRect(QRectF(widget->rect()));
    // A hair's tolerance: 16 * 1.5 is 24 whatever the floating point says.
    constexpr qreal kHair = 1e-6;
    const QRect pixels(QPoint(qCeil(area.left() - kHair), qCeil(area.top() - kHair)),
                       QPoint(qFloor(area.right() + kHair) - 1, qFloor(area.bottom() + kHair) - 1));
    const int unit = std::max(1, qFloor(std::min(device.m11(), device.m22()) + kHair));
    if (pixels.width() < unit || pixels.height() < unit) {
        return;
    }
    QImage frame(pixels.size() / unit, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    {
        QPainter onFrame(&frame);
        option.rect = frame.rect();
        widget->style()->drawPrimitive(QStyle::PE_Frame, &option, &onFrame, widget);
    }
    // What the painter adds beyond its world transform: the scale and the
    // widget's offset in the window.
    const QTransform beyondWorld = painter.worldTransform().inverted() * device;
    painter.save();
    painter.setWorldTransform(QTransform(unit, 0, 0, unit, pixels.left(), pixels.top()) *
                              beyondWorld.inverted());
    painter.drawImage(0, 0, frame);
    painter.restore();
}

} // namespace

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

void Label::setCaption(const QString& caption) {
    if (caption == text()) {
        return;
    }
    if (m_fit) {
        // A hidden label is measured when it is shown: measuring loads
        // and keeps a font, which a clock waiting in the tray never needs.
        if (isVisible()) {
            fit(caption);
        } else {
            m_fittedLength = -1;
        }
    }
    setText(caption);
    emit captionChanged(caption);
}

void Label::showEvent(QShowEvent* event) {
    if (m_fit) {
        fit(text());
    }
    QLabel::showEvent(event);
}

void Label::fit(const QString& caption) {
    // Captions of one length take about one width: measure only when the
    // length changes, not at every caption of a clock.
    if (caption.size() == m_fittedLength) {
        return;
    }
    m_fittedLength = caption.size();
    constexpr int kNarrowestStretch = 60;
    // First the font as set, at no stretch asked for: the font the label
    // already lays out with, not a second one at an explicit 100 %.
    QFont narrowed = font();
    narrowed.setStretch(QFont().stretch());
    if (QFontMetrics(narrowed).horizontalAdvance(caption) > width()) {
        for (int stretch = QFont::Unstretched - 5; stretch >= kNarrowestStretch; stretch -= 5) {
            narrowed.setStretch(stretch);
            if (QFontMetrics(narrowed).horizontalAdvance(caption) <= width()) {
                break;
            }
        }
    }
    setFont(narrowed);
}

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // Return presses the focused button as Space does; Qt does so by itself
    // only for a dialog's buttons.
    setAutoDefault(true);
}

void Button::setCaption(const QString& caption) {
    if (caption == text()) {
        return;
    }
    setText(caption);
    emit captionChanged(caption);
}

Edit::Edit(const QString& text, QWidget* parent) : DeferredLineEdit(text, parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(this, &Edit::doubleClicked, this, &Edit::chooseRequested);
}

namespace {

class DoubleClickLineEdit : public QLineEdit {
public:
    explicit DoubleClickLineEdit(Edit* edit) : QLineEdit(edit), m_edit(edit) {}

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QLineEdit::mouseDoubleClickEvent(event);
        emit m_edit->doubleClicked();
    }

    void keyPressEvent(QKeyEvent* event) override {
        const Qt::KeyboardModifiers modifiers =
            event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
        if ((event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
            (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier)) {
            event->accept();
            emit m_edit->chooseRequested();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

private:
    Edit* m_edit;
};

} // namespace

QLineEdit* Edit::makeLineEdit() {
    auto* edit = new DoubleClickLineEdit(this);
    layout()->addWidget(edit);
    return edit;
}

RadioGroup::RadioGroup(const QStringList& items, QWidget* parent)
    : QWidget(parent), m_group(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], this);
        m_group->addButton(radio, i);
        layout->addWidget(radio);
    }
    // Toggled, not clicked: a screen reader's Toggle checks a radio button
    // without a click, and the choice is made all the same.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked || id == m_index) {
            return;
        }
        m_index = id;
        if (onClick) {
            onClick();
        }
    });
}

void RadioGroup::setItemIndex(int index) {
    if (index == m_index) {
        return;
    }
    m_index = index;
    if (auto* radio = button(index)) {
        radio->setChecked(true);
    }
    if (onClick) {
        onClick();
    }
}

QRadioButton* RadioGroup::button(int index) const {
    return qobject_cast<QRadioButton*>(m_group->button(index));
}

void RadioGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.frameShape = QFrame::StyledPanel;
    option.lineWidth = 1;
    option.state |= QStyle::State_Sunken;
    drawWholeFrame(this, painter, option);
}

Panel::Panel(QWidget* parent, const QString& caption) : QWidget(parent), m_caption(caption) {}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.frameShape = QFrame::Panel;
    option.lineWidth = 1;
    option.state |= QStyle::State_Raised;
    drawWholeFrame(this, painter, option);
    if (!m_caption.isEmpty()) {
        painter.drawText(rect(), Qt::AlignCenter, m_caption);
    }
}
