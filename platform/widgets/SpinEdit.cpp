#include "platform/widgets/SpinEdit.h"

#include "core/SettingsTable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

// Wide enough for an arrow, narrow enough to leave room for two digits at 49 px.
constexpr int ArrowWidth = 15;

bool isAcceptedText(const QString& text) {
    if (text == QLocale().decimalPoint())
        return true;
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-'; });
}

// The text part of the spin edit: filters typed keys (a paste is not filtered,
// so no validator), steps on Up/Down and clamps when the focus leaves.
class SpinLineEdit : public QLineEdit {
public:
    explicit SpinLineEdit(SpinEdit* spin) : QLineEdit(spin), m_spin(spin) {}

    // The spin edit is going: QWidget's destructor, which runs after the spin
    // edit's own, takes the focus from this edit, and that must not reach the
    // spin edit any more.
    void forgetSpin() { m_spin = nullptr; }

protected:
    bool event(QEvent* event) override {
        const bool handled = QLineEdit::event(event);
        // Some styles (Adwaita) pad a line edit's text with margins sized for
        // a wide edit; in the few pixels a spin edit has they leave room for
        // one digit and scroll the rest out of view. The frame alone keeps
        // the digits off the border.
        if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
            setTextMargins(0, 0, 0, 0);
        }
        return handled;
    }

    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            key == Qt::Key_Up ? m_spin->stepUp() : m_spin->stepDown();
            event->accept();
            return;
        }
        const QString text = event->text();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Shortcuts (copy, paste, undo...) and keys that type no character
        // (Backspace, Delete, cursor keys, Tab, Shift alone, Escape for the
        // dialog) keep their usual meaning.
        const bool typesCharacter = !text.isEmpty() && text.front().isPrint();
        if (!enter && ((event->modifiers() & Qt::ControlModifier) || !typesCharacter ||
                       isAcceptedText(text))) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        QApplication::beep();
        event->accept();
    }

    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        // A context menu takes the focus only for a moment; the user is still editing.
        if (m_spin && event->reason() != Qt::PopupFocusReason)
            m_spin->leave();
    }

private:
    SpinEdit* m_spin;
};

QToolButton* arrowButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    // The parent decides the height; each arrow takes half of it, however small.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    button->setFixedWidth(ArrowWidth);
    return button;
}

// What a screen reader meets: a spin button whose value it reads and sets,
// and steps with the Increase and Decrease actions, as it does Qt's own spin
// boxes; the edit and the arrows stay inside it.
class SpinEditAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinEditAccessible(SpinEdit* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Value ? spin()->text() : QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return spin()->value(); }
    // As a typed value: clamped into the limits.
    void setCurrentValue(const QVariant& value) override { spin()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return spin()->maximum(); }
    QVariant minimumValue() const override { return spin()->minimum(); }
    QVariant minimumStepSize() const override { return spin()->step(); }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::increaseAction()
                                                << QAccessibleActionInterface::decreaseAction();
    }

    void doAction(const QString& name) override {
        if (!widget()->isEnabled()) {
            return;
        }
        if (name == QAccessibleActionInterface::increaseAction()) {
            spin()->stepUp();
        } else if (name == QAccessibleActionInterface::decreaseAction()) {
            spin()->stepDown();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    SpinEdit* spin() const { return static_cast<SpinEdit*>(widget()); }
};

QAccessibleInterface* spinEditAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(SpinEdit::staticMetaObject.className())) {
        if (auto* spin = qobject_cast<SpinEdit*>(object)) {
            return new SpinEditAccessible(spin);
        }
    }
    return nullptr;
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : DeferredLineEdit({}, parent), m_layout(new QHBoxLayout(this)),
      m_up(arrowButton(Qt::UpArrow, this)), m_down(arrowButton(Qt::DownArrow, this)) {
    auto* arrows = new QVBoxLayout;
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(m_up);
    arrows->addWidget(m_down);

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addLayout(arrows);

    m_up->setAccessibleName(tr("Increase"));
    m_down->setAccessibleName(tr("Decrease"));
    connect(m_up, &QToolButton::clicked, this, &SpinEdit::stepUp);
    connect(m_down, &QToolButton::clicked, this, &SpinEdit::stepDown);

    // Qt keeps one of each factory, however often it is installed.
    QAccessible::installFactory(spinEditAccessible);
    // As Qt's own spin boxes tell it; Qt passes it on only while a reader listens.
    connect(this, &DeferredLineEdit::textChanged, this, [this] {
        QAccessibleValueChangeEvent event(this, value());
        QAccessible::updateAccessibility(&event);
    });
}

SpinEdit::~SpinEdit() {
    if (hasLineEdit()) {
        static_cast<SpinLineEdit*>(lineEdit())->forgetSpin();
    }
}

void SpinEdit::setLimits(int minimum, int maximum, int step) {
    m_min = minimum;
    m_max = std::max(minimum, maximum);
    m_step = step;
}

QLineEdit* SpinEdit::makeLineEdit() {
    auto* edit = new SpinLineEdit(this);
    edit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_layout->insertWidget(0, edit, 1);
    return edit;
}

int SpinEdit::value() const {
    return parseTypedInteger(text()).value_or(m_min);
}

void SpinEdit::setValue(int value) {
    setText(QString::number(std::clamp(value, m_min, m_max)));
}

// In 64 bits, so stepping from a typed value near the 32-bit limits cannot overflow.
void SpinEdit::stepUp() {
    setValue(static_cast<int>(std::clamp<qint64>(qint64(value()) + m_step, m_min, m_max)));
}

void SpinEdit::stepDown() {
    setValue(static_cast<int>(std::clamp<qint64>(qint64(value()) - m_step, m_min, m_max)));
}

void SpinEdit::leave() {
    const std::optional<int> typed = parseTypedInteger(text());
    if (typed && (*typed < m_min || *typed > m_max))
        setValue(*typed);
}
