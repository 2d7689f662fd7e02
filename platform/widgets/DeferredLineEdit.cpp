#include "platform/widgets/DeferredLineEdit.h"

#include <QLineEdit>

namespace {

// A QLineEdit's own limit, which its setText applies: the text kept before
// the edit exists is cut the same way, so that it reads the same after.
constexpr int kMaxLength = 32767;

} // namespace

DeferredLineEdit::DeferredLineEdit(const QString& text, QWidget* parent)
    : QWidget(parent), m_text(text.left(kMaxLength)) {}

QString DeferredLineEdit::text() const {
    return m_edit ? m_edit->text() : m_text;
}

void DeferredLineEdit::setText(const QString& text) {
    if (m_edit) {
        if (text != m_edit->text()) {
            m_edit->setText(text);
        }
        return;
    }
    const QString kept = text.left(kMaxLength);
    if (kept != m_text) {
        m_text = kept;
        emit textChanged(m_text);
    }
}

QLineEdit* DeferredLineEdit::lineEdit() {
    if (!m_edit) {
        QLineEdit* edit = makeLineEdit();
        edit->setText(m_text);
        m_text.clear();
        // Right after this widget in the Tab order, as if made with it; the
        // focus then passes through to it. Qt orders only widgets that take
        // the focus.
        const Qt::FocusPolicy policy = focusPolicy();
        setFocusPolicy(Qt::StrongFocus);
        QWidget::setTabOrder(this, edit);
        setFocusPolicy(policy);
        setFocusProxy(edit);
        // A screen reader speaks to the edit, not to the box around it.
        edit->setAccessibleName(accessibleName());
        connect(edit, &QLineEdit::textChanged, this, &DeferredLineEdit::textChanged);
        m_edit = edit;
        if (isVisible()) {
            edit->show();
        }
    }
    return m_edit;
}

void DeferredLineEdit::showEvent(QShowEvent* event) {
    lineEdit();
    QWidget::showEvent(event);
}
