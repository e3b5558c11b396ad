// Small drawings written as pictures in tests: one string per row, '.' for a blank cell and any
// other character for a cell of it (in colour 3 on Default).
#pragma once

#include "cellwrites.h"
#include "model/editorstate.h"
#include "model/gridwriter.h"

#include <QString>
#include <QStringList>

namespace quarnasc {

// An 8 x 5 drawing from a picture: '.' is a blank cell, any other character a cell of it.
inline void drawPicture(EditorState& state, const QStringList& rows) {
    state.Grid = Grid(8, 5);
    state.maxWidth = 8;
    for (int row = 0; row < 5; ++row) {
        for (int col = 1; col <= 8; ++col) {
            const QString text = rows.value(row);
            const QChar ch = col <= text.size() ? text[col - 1] : QChar('.');
            if (ch != '.') {
                place(state.Grid, col, row, Cell{ch.unicode(), 3, DefaultColor, 0, 0});
            }
        }
    }
}

inline QStringList pictureOf(const EditorState& state) {
    QStringList rows;
    for (int row = 0; row < state.rows(); ++row) {
        QString text;
        for (int col = 1; col <= state.maxWidth; ++col) {
            const char32_t ch = state.Grid(col, row).ch;
            text += ch == Space ? QString(".") : QString::fromUcs4(&ch, 1);
        }
        rows << text;
    }
    return rows;
}

// Whether change is a record of just the cells it changed (each before differs from after) and,
// run backwards on state, brings back original.
inline bool recordsOnlyChangesAndUndoesTo(EditorState& state, const Change& change,
                                          const Grid& original) {
    for (const CellChange& cell : change.cells) {
        if (cell.before == cell.after) {
            return false;
        }
    }
    applyChange(state, reversed(change));
    return state.Grid == original;
}

} // namespace quarnasc
