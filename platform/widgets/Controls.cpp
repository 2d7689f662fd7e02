#include "platform/widgets/Controls.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

void Label::setCaption(const QString& caption) {
    if (caption == text()) {
        return;
    }
    if (m_fit) {
        fit(caption);
    }
    setText(caption);
    emit captionChanged(caption);
}

void Label::fit(const QString& caption) {
    // Captions of one length take about one width: measure only when the
    // length changes, not at every caption of a clock.
    if (caption.size() == m_fittedLength) {
        return;
    }
    m_fittedLength = caption.size();
    constexpr int kNarrowestStretch = 60;
    QFont narrowed = font();
    for (int stretch = QFont::Unstretched; stretch >= kNarrowestStretch; stretch -= 5) {
        narrowed.setStretch(stretch);
        if (QFontMetrics(narrowed).horizontalAdvance(caption) <= width()) {
            break;
        }
    }
    setFont(narrowed);
}

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void Button::setCaption(const QString& caption) {
    if (caption == text()) {
        return;
    }
    setText(caption);
    emit captionChanged(caption);
}

Edit::Edit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

void Edit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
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
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        if (id == m_index) {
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
    style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
}

Panel::Panel(QWidget* parent, const QString& caption) : QWidget(parent), m_caption(caption) {}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.frameShape = QFrame::Panel;
    option.lineWidth = 1;
    option.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
    if (!m_caption.isEmpty()) {
        painter.drawText(rect(), Qt::AlignCenter, m_caption);
    }
}
