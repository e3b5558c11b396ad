#include "ui/numberfield.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace quarnasc {

NumberFieldKeys::NumberFieldKeys(QWidget* field, QWidget* drawing, std::function<void()> apply,
                                 std::function<void()> restore)
    : QObject(field), drawing_(drawing), apply_(std::move(apply)), restore_(std::move(restore)) {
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
    case QEvent::FocusOut:
        apply_();
        return false;
    default:
        return false;
    }
}

} // namespace quarnasc
