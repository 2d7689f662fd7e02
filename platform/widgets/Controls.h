#pragma once

#include "platform/widgets/DeferredLineEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QRadioButton;

// A label whose caption changes are observable.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString& caption, QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    // Narrows the font, never its height, until each caption fits the width.
    void setFitToWidth(bool fit) { m_fit = fit; }

signals:
    void captionChanged(const QString& caption);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fit(const QString& caption);

    bool m_fit = false;
    qsizetype m_fittedLength = -1;
};

// A push button whose caption changes are observable; Return presses it
// when it has the focus.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(const QString& caption, QWidget* parent = nullptr);
    void setCaption(const QString& caption);

signals:
    void captionChanged(const QString& caption);
};

// An edit box that reports double clicks, and asks for something to be
// chosen for it on a double click or from the keyboard: F4 or Alt+Down, the
// keys that open a combo box's list.
class Edit : public DeferredLineEdit {
    Q_OBJECT
public:
    explicit Edit(const QString& text, QWidget* parent = nullptr);

signals:
    void doubleClicked();
    void chooseRequested();

protected:
    QLineEdit* makeLineEdit() override;
};

// A titleless one-column radio group. The click handler runs whenever the
// selected index changes, by the user or by the program; selecting the item
// already selected runs nothing.
class RadioGroup : public QWidget {
    Q_OBJECT
public:
    RadioGroup(const QStringList& items, QWidget* parent = nullptr);
    int itemIndex() const { return m_index; }
    void setItemIndex(int index);
    std::function<void()> onClick;

    QRadioButton* button(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QButtonGroup* m_group;
    int m_index = -1;
};

// A raised panel, optionally with a caption drawn in its centre.
class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr, const QString& caption = {});
    QString caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};
