#include "ui/numberfield.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace quarnasc {

NumberFieldKeys::NumberFieldKeys(QWidget* field, QWidget* drawing, std::function<void()> apply,
                                 std::function<void()> restore)
    : QObject(field), field_(field), drawing_(drawing), apply_(std::move(apply)),
      restore_(std::move(restore)) {
    field->setFocusPolicy(Qt::StrongFocus);
    field->installEventFilter(this);
}

bool NumberFieldKeys::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Keys without Ctrl or Alt are the field's; the window's shortcuts keep the others, also
        // those the field would take for its own (Ctrl+C copies the drawing's box).
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0) {
            event->accept();
        }
        return true;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            apply_();
            drawing_->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            restore_();
            drawing_->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    }
    case QEvent::FocusOut: {
        // Applied when the focus goes to another control of the window; not when the window
        // loses the keyboard (the field keeps what was typed) or goes away.
        const QWidget* next = QApplication::focusWidget();
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (next != nullptr && next->window() == field_->window() &&
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            apply_();
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace quarnasc
