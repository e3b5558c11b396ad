// The Canvas menu's commands and the height arrows (the menu table runs them by these names).
#pragma once

#include "document/canvas.h"
#include "model/change.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace quarnasc {

class Tform1;

class CanvasCommands {
    Q_DECLARE_TR_FUNCTIONS(CanvasCommands)

  public:
    explicit CanvasCommands(Tform1& form);

    // Runs command as one step of the history named name and paints what it did.
    void run(const QString& name, const std::function<Change()>& command);
    void CanvasSize1Click();
    // Canvas > Size... without its dialog.
    void resizeCanvasTo(int columns, int rows, Anchor anchor);
    void InsertRow1Click();
    void DeleteRow1Click();
    void InsertColumn1Click();
    void DeleteColumn1Click();
    void CropToSelection1Click();
    void TrimMargins1Click();
    // The arrows beside the rows: one row fewer, one more.
    void SpinButton2DownClick();
    void SpinButton2UpClick();
    // The rows typed into the status bar's field.
    void heighteditDone(int rows);

  private:
    Tform1& form_;
};

} // namespace quarnasc
