// The window as the tools see it: each registered tool made once and kept (a tool keeps its own
// state between events), and what a tool may do to the editor, done through the window's
// document, picture and selection box.
#pragma once

#include "tools/registry.h"
#include "tools/tool.h"

#include <QPoint>

#include <map>
#include <memory>

namespace quarnasc {

class Tform1;

class WindowToolHost : public ToolHost {
  public:
    explicit WindowToolHost(Tform1& form);

    // The tool the tool bar has chosen.
    DrawingTool& active();
    // The pointer as a tool sees it, at position on the drawing surface with button.
    Pointer pointerAt(Qt::MouseButton button, QPoint position) const;
    // Paints the cells at places again (a floating selection or a preview moved off them).
    void paintPlaces(const std::vector<CellPoint>& places);
    // The tool bar chose a tool or changed an option: a tool left behind writes what it holds,
    // the active one follows the options.
    void toolsChanged();
    // Whatever the active tool holds is written into the drawing before a command acts.
    void commitTool() { active().commit(*this); }

    EditorState& state() override;
    const ToolOptions& options() const override;
    LetteringChoice lettering() const override;
    bool edit(const std::string& name, const std::function<Change(EditorState&)>& run,
              bool placeCursor) override;
    void setPreview(const Overlay* preview) override;
    void repaint(const std::vector<CellChange>& cells) override;
    void restoreCursorMark() override;
    void pick(CellPoint cell) override;
    void putDownSelection() override;
    std::optional<CellRange> selectedRange() const override;
    void markCells(const CellRange& range) override;
    void clearSelection() override;
    std::optional<CellRange> liftedPlace() const override;
    std::optional<CellRange> liftedFrom() const override;
    void lift(const CellRange& range, bool duplicate) override;
    void moveLifted(int dx, int dy) override;
    void placeCursor(CellPoint cell) override;

  private:
    // Paints cells as a step that has not reached the drawing (a preview's cells).
    void repaintCells(const std::vector<CellChange>& cells);

    Tform1& form_;
    std::map<Tool, std::unique_ptr<DrawingTool>> tools_;
    Tool shown_ = Tool::Run; // the tool the last change left active
};

} // namespace quarnasc
