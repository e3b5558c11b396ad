// An editor state with explicit metrics (bold cells wider than plain ones), for tests of the
// core's operations, which paint nothing.
#pragma once

#include "model/editorstate.h"

namespace quarnasc {

struct CoreFixture {
    CoreFixture() {
        state.charWidth = 8;
        state.boldCharWidth = 9;
        state.lineHeight = 15;
    }
    EditorState state;
};

} // namespace quarnasc
