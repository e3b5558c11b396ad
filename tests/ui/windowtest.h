// Helpers for tests of the main window: its widgets by name, its rows as text, cell points.
#pragma once

#include "model/windows1252.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QWidget>

namespace quarnasc {

template <typename T = QWidget> T* child(QObject& parent, const QString& name) {
    T* found = parent.findChild<T*>(name);
    if (found == nullptr) {
        qFatal("no child named %s", qPrintable(name));
    }
    return found;
}

// Characters of columns 1..count of a row.
inline QString rowText(Tform1& form, int row, int count = DefaultColumns) {
    QString text;
    for (int col = 1; col <= count; ++col) {
        text += QString::fromUcs4(&form.state().Grid(col, row).ch, 1);
    }
    return text;
}

// A pointer move delivered to the image as it is, even outside it, as while a button is held.
inline void movePointer(QWidget* widget, QPoint position) {
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The text of row's first count cells as the window shows them: a lifted selection or a tool's
// preview above the drawing's own cells.
inline QString shownText(Tform1& form, int row, int count = DefaultColumns) {
    QString text;
    for (int col = 1; col <= count; ++col) {
        const Cell* above = form.document().shownAt(col, row);
        const Cell& cell = above != nullptr ? *above : form.state().Grid(col, row);
        text += QString::fromUcs4(&cell.ch, 1);
    }
    return text;
}

// A point of a cell on the drawing image, from the geometry: dx pixels right of its left
// edge (its centre when dx is left out), halfway down its row.
inline QPoint cellPoint(Tform1& form, int col, int row, int dx = -1) {
    const EditorState& s = form.state();
    const int x = dx >= 0 ? dx : s.cellWidth(col, row) / 2;
    return QPoint(s.findx(col, row) + x, row * s.lineHeight + s.lineHeight / 2);
}

} // namespace quarnasc
