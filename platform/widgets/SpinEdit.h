#pragma once

#include "platform/widgets/DeferredLineEdit.h"

class QBoxLayout;
class QToolButton;

// A spin edit whose value is read from its text without clamping (a text
// that is no integer reads as the minimum), clamped only when a value is set
// or the focus leaves; refused keys beep; one change event per text change.
class SpinEdit : public DeferredLineEdit {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);
    ~SpinEdit() override;

    void setLimits(int minimum, int maximum, int step);
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    int step() const { return m_step; }

    // setText replaces the whole text at once, as a paste does.
    // The text as a decimal integer, unclamped; the minimum when no integer.
    int value() const;
    // Clamps, then writes the decimal form.
    void setValue(int value);
    void stepUp();
    void stepDown();
    // What losing the keyboard focus does: an integer outside the limits is
    // written back clamped; any other text is left alone.
    void leave();

protected:
    QLineEdit* makeLineEdit() override;

private:
    QBoxLayout* m_layout;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_min = 0;
    int m_max = 100;
    int m_step = 1;
};
