// Edit > Undo, Redo and History Memory (the menu table runs them by these names).
#pragma once

#include <QCoreApplication>

namespace quarnasc {

class Tform1;

class HistoryCommands {
    Q_DECLARE_TR_FUNCTIONS(HistoryCommands)

  public:
    explicit HistoryCommands(Tform1& form);

    // A gesture under way is cancelled and a lifted selection put back first.
    void Undo1Click();
    void Redo1Click();
    void HistoryMemory1Click();
    // Edit > Undo and Redo's texts, the title, and a word when old steps were let go.
    void show();

  private:
    Tform1& form_;
    int droppedShown_ = 0; // old steps let go, as last told
};

} // namespace quarnasc
