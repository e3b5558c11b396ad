// The window's number fields (the drawing's width, the brush size) and the keyboard: while one
// has the focus it takes its own keys (digits, editing and moving keys), not the drawing and not
// the window's one-key shortcuts; Enter applies it and Escape puts back what it showed, both
// handing the focus back to the drawing; moving the focus to another control applies it.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace quarnasc {

class NumberFieldKeys : public QObject {
  public:
    NumberFieldKeys(QWidget* field, QWidget* drawing, std::function<void()> apply,
                    std::function<void()> restore);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* field_;
    QWidget* drawing_;
    std::function<void()> apply_;
    std::function<void()> restore_;
};

} // namespace quarnasc
