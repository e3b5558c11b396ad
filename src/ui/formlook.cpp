// How the drawing looks: the client theme that Default colours show in, and the palette.
#include "render/renderer.h"
#include "ui/mainwindow.h"
#include "ui/referenceimage.h"

#include "ui/colourbar.h"
#include "ui/drawingview.h"

namespace quarnasc {

void Tform1::setTheme(ClientTheme theme) {
    menu_.action(theme == ClientTheme::Light ? "ThemeLight1" : "ThemeDark1")->setChecked(true);
    if (theme == state_.theme) {
        return;
    }
    state_.theme = theme;
    colourBar_->showCurrentColours(state_);
    view_->refresh(true);
    view_->renderer().placecursor(state_.curCol, state_.curRow);
    reference_->refresh(); // blended the other way on a dark theme
}

void Tform1::setPalette(PaletteChoice palette) {
    menu_.action(palette == PaletteChoice::Classic ? "PaletteClassic1" : "PaletteIrc1")
        ->setChecked(true);
    if (palette == palette_choice_) {
        return;
    }
    palette_choice_ = palette;
    state_.colors = paletteColors(palette);
    setcolors();
    colourBar_->showCurrentColours(state_);
    view_->refresh(true);
    view_->renderer().placecursor(state_.curCol, state_.curRow);
}

} // namespace quarnasc
