// The drawing tools' controls: the tool bar (a button per registered tool, the masks, the brush's
// size and shape, filled shapes, half blocks, fill by background and mirroring) and the Tools menu
// with the Ctrl+digit keys. It keeps the tool and its options; the window asks them at each press.
#pragma once

#include "model/editorstate.h"
#include "tools/gesture.h"
#include "tools/registry.h"

#include <QColor>
#include <QObject>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QMainWindow;
class QMenu;
class QSpinBox;
class QToolBar;

namespace quarnasc {

// The tool's name as the menu, the history and the status bar give it.
QString toolName(Tool tool);

class ToolControls : public QObject {
    Q_OBJECT

  public:
    // Builds the tool bar "ToolBar1" at the top of window and the menu "Tools1" in menu, which
    // set the tool and its options of user. cursor gives the cursor's cell, where Tools >
    // Mirror Axis at Cursor puts the axes.
    ToolControls(QMainWindow* window, QMenu* menu, UserState& user,
                 std::function<CellPoint()> cursor);

    Tool tool() const { return user_.tool; }
    void setTool(Tool tool);
    const ToolOptions& options() const { return user_.toolOptions; }
    QToolBar* toolBar() const { return bar_; }
    QAction* action(Tool tool) const { return actions_[static_cast<std::size_t>(tool)]; }
    // Shows the character the tools paint with.
    void showBrushCharacter(char32_t character);
    // The brush size field hands the focus back to drawing on Enter or Escape.
    void returnFocusTo(QWidget* drawing);

  signals:
    // The tool or one of its options changed.
    void changed();

  private:
    void addTool(const ToolEntry& entry, int number, QMenu* menu);
    // The colour the tools' icons are drawn in: the theme's text colour.
    QColor inkOfTheme() const;
    QAction* addSwitch(QMenu* menu, const QString& caption, const char* name, const QString& tip,
                       bool* option, bool checked);
    void setMirror();
    void addBrushSizes(QMenu* menu);

    UserState& user_;
    ToolOptions& options_ = user_.toolOptions;
    QToolBar* bar_ = nullptr;
    QActionGroup* group_ = nullptr;
    std::vector<QAction*> actions_; // by tool id
    QAction* mirrorLeftRight_ = nullptr;
    QAction* mirrorTopBottom_ = nullptr;
    QSpinBox* brushSize_ = nullptr;
    QLabel* brushCharacter_ = nullptr;
    std::function<CellPoint()> cursor_;
};

} // namespace quarnasc
