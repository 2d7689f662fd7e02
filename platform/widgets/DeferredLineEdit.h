#pragma once

#include <QWidget>

class QLineEdit;

// A line edit made only when it is first needed: when its window is first
// shown, or when someone asks for it. Until then it keeps its text, and
// reports changes of it, as a line edit does. A QLineEdit lays its text out
// the moment it is made, which loads a font and keeps it, and a clock that
// waits in the tray may never show the window its edits sit in.
class DeferredLineEdit : public QWidget {
    Q_OBJECT
public:
    explicit DeferredLineEdit(const QString& text = {}, QWidget* parent = nullptr);

    QString text() const;
    // As QLineEdit::setText: one change report for a real change, none for
    // the same text; the cursor and undo history stay for the same text.
    void setText(const QString& text);
    // The line edit, made now if it is not yet. It takes the accessible name
    // this widget has by then.
    QLineEdit* lineEdit();
    bool hasLineEdit() const { return m_edit != nullptr; }

signals:
    // Once for every real change of the text, typed or set.
    void textChanged(const QString& text);

protected:
    // Makes the line edit as a child of this widget and places it there.
    virtual QLineEdit* makeLineEdit() = 0;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_edit = nullptr;
    QString m_text;
};
