// An editor state with explicit metrics (bold cells wider than plain ones) and a renderer that
// paints nowhere, for tests of the core's operations.
#pragma once

#include "nullports.h"
#include "render/renderer.h"

namespace quarnasc {

struct CoreFixture {
    CoreFixture() {
        state.charWidth = 8;
        state.boldCharWidth = 9;
        state.lineHeight = 15;
    }
    EditorState state;
    NullSurface surface;
    NullScrollView view;
    Renderer renderer{state, surface, view};
};

} // namespace quarnasc
