// File > Import Image...: a picture turned into art in its dialog, opened as a new drawing.
#include "imageart/imageart.h"
#include "model/gridwriter.h"
#include "ui/drawingfacts.h"
#include "ui/exchangecommands.h"
#include "ui/imageimportdialog.h"
#include "ui/mainwindow.h"

#include <QFileInfo>
#include <QStatusBar>

#include <memory>

namespace quarnasc {

void ExchangeCommands::ImportImage1Click() {
    if (!form_.files_.mayDiscard(form_.state_, form_.document_.isModified())) {
        form_.focusDrawing();
        return;
    }
    QString name;
    std::optional<RgbaImage> image = form_.files_.readImageFile(name);
    if (!image) {
        form_.focusDrawing();
        return;
    }
    ImageImportDialog dialog(&form_, std::move(*image));
    if (dialog.exec() != QDialog::Accepted) {
        form_.focusDrawing();
        return;
    }
    const auto art = std::make_shared<const Grid>(dialog.art());
    // A blank new drawing, then the art laid over it as the history's one step.
    showNewDrawing([&] {
        return replaceGrid(form_.state_, std::make_shared<const Grid>(), DefaultColumns,
                           {StartColumn, StartRow});
    });
    form_.apply(
        tr("Import Image"),
        [&] {
            return replaceGrid(form_.state_, art, art->columns(), {StartColumn, StartRow});
        },
        false, false);
    form_.statusBar()->showMessage(tr("%1: %2 x %3 cells")
                                       .arg(QFileInfo(name).fileName())
                                       .arg(art->columns())
                                       .arg(art->rows()));
    form_.facts_->followWhole();
    form_.updateTitle();
    form_.focusDrawing();
}

} // namespace quarnasc
