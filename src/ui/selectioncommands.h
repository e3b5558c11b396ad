// The Edit menu's commands on the selected cells (the menu table runs them by these names).
#pragma once

#include "model/change.h"
#include "tools/selection.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <functional>

namespace quarnasc {

class Tform1;

class SelectionCommands {
    Q_DECLARE_TR_FUNCTIONS(SelectionCommands)

  public:
    explicit SelectionCommands(Tform1& form);

    // Runs command on the selected cells as one step of the history named name; the selection
    // stays. Nothing without a selection.
    void run(const QString& name, const std::function<Change(const CellRange&)>& command);
    void SelectAll1Click();
    void Cut1Click();
    void FlipHorizontal1Click();
    void FlipVertical1Click();
    void Rotate1801Click();
    // Edit > Recolour, and recolourSelection without its dialog.
    void Recolour1Click();
    void recolourSelection(std::uint8_t from, std::uint8_t to, ColourPart part);
    void FillSelection1Click();
    void CopyAsPng1Click();
    // Edit > Use Selection as Brush: the selected cells become the Brush's tip (a stamp) and the
    // Brush the tool; Escape gives back the plain brush.
    void UseAsBrush1Click();

  private:
    Tform1& form_;
};

} // namespace quarnasc
