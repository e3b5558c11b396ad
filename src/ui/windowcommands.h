// The menus' commands beyond the window's own handlers, each group in its class; the menu table
// runs them as commands().selection.FlipHorizontal1Click() and so on.
#pragma once

#include "ui/canvascommands.h"
#include "ui/exchangecommands.h"
#include "ui/historycommands.h"
#include "ui/selectioncommands.h"

namespace quarnasc {

struct WindowCommands {
    explicit WindowCommands(Tform1& form)
        : selection(form), canvas(form), exchange(form), history(form) {}

    SelectionCommands selection;
    CanvasCommands canvas;
    ExchangeCommands exchange;
    HistoryCommands history;
};

} // namespace quarnasc
