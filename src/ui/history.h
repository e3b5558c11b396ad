// The drawing's undo history: each change record of the core as one QUndoCommand.
#pragma once

#include "model/change.h"

#include <QUndoCommand>

#include <functional>

namespace quarnasc {

class ChangeCommand : public QUndoCommand {
  public:
    // Writes a change's "after" side into the drawing and paints it.
    using Apply = std::function<void(const Change& change)>;

    // The change has already been made when the command is pushed: the first redo does
    // nothing. A typing step with continuesTyping merges into a typing step before it.
    ChangeCommand(const QString& name, Change change, Apply apply, bool typing,
                  bool continuesTyping);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

    const Change& change() const { return change_; }

  private:
    Change change_;
    Apply apply_;
    bool typing_;
    bool continuesTyping_;
    bool done_ = true;
};

} // namespace quarnasc
