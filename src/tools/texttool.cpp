// The Text tool: a click sets where lettering begins; the keys typed then make its text, shown
// above the drawing in the chosen font as it grows (Backspace, Delete and the arrows edit it,
// Enter starts a new line of lettering), and Escape takes it back. A click elsewhere, another
// tool or a command writes it into the drawing as one edit.
#include "tools/ink.h"
#include "tools/preview.h"
#include "tools/tool.h"

#include <algorithm>
#include <memory>

namespace quarnasc {
namespace {

class TextTool : public DrawingTool {
  public:
    void press(ToolHost& host, const Pointer& pointer) override {
        commit(host);
        if (pointer.button != MouseButton::Left) {
            runClick(host, pointer);
            return;
        }
        host.putDownSelection();
        anchor_ = pointer.at.cell;
        text_.clear();
        caret_ = 0;
        preview_ = std::make_unique<PreviewWriter>(host.state());
        host.setPreview(preview_.get());
        host.placeCursor(anchor_);
    }

    bool typing() const override { return preview_ != nullptr; }
    std::u32string heldText() const override { return preview_ ? text_ : std::u32string(); }

    void key(ToolHost& host, const ToolKey& key) override {
        if (!preview_) {
            return;
        }
        const std::size_t start = lineStartOf(caret_);
        switch (key.kind) {
        case ToolKey::Kind::Character:
            text_.insert(caret_++, 1, key.ch);
            break;
        case ToolKey::Kind::Enter:
            text_.insert(caret_++, 1, U'\n');
            break;
        case ToolKey::Kind::Backspace:
            if (caret_ > 0) {
                text_.erase(--caret_, 1);
            }
            break;
        case ToolKey::Kind::Delete:
            if (caret_ < text_.size()) {
                text_.erase(caret_, 1);
            }
            break;
        case ToolKey::Kind::Left:
            caret_ -= caret_ > 0 ? 1 : 0;
            break;
        case ToolKey::Kind::Right:
            caret_ += caret_ < text_.size() ? 1 : 0;
            break;
        case ToolKey::Kind::Home:
            caret_ = start;
            break;
        case ToolKey::Kind::End:
            caret_ = std::min(text_.find(U'\n', caret_), text_.size());
            break;
        case ToolKey::Kind::Up:
            if (start > 0) {
                // The line above ends at start - 1, its line end.
                const std::size_t aboveStart = lineStartOf(start - 1);
                caret_ = std::min(aboveStart + (caret_ - start), start - 1);
            }
            break;
        case ToolKey::Kind::Down: {
            const std::size_t end = text_.find(U'\n', caret_);
            if (end != std::u32string::npos) {
                const std::size_t belowEnd = std::min(text_.find(U'\n', end + 1), text_.size());
                caret_ = std::min(end + 1 + (caret_ - start), belowEnd);
            }
            break;
        }
        }
        show(host);
    }

    void optionsChanged(ToolHost& host) override {
        if (preview_) {
            show(host);
        }
    }

    void cancel(ToolHost& host) override {
        if (!preview_) {
            return;
        }
        const std::unique_ptr<PreviewWriter> preview = std::move(preview_);
        host.setPreview(nullptr);
        preview->restore();
        host.repaint(preview->takeStep());
        host.restoreCursorMark();
    }

    void commit(ToolHost& host) override {
        if (!preview_) {
            return;
        }
        // As a gesture's end: the preview goes first, and the edit's record paints what changed;
        // a refused edit changed nothing, and the places the preview showed are painted again.
        const std::unique_ptr<PreviewWriter> preview = std::move(preview_);
        host.setPreview(nullptr);
        const std::vector<CellPoint> shown = preview->heldPlaces();
        if (shown.empty()) {
            return;
        }
        if (!host.edit(
                "Text", [&](EditorState&) { return preview->finish(); }, false)) {
            std::vector<CellChange> places;
            for (const CellPoint place : shown) {
                places.push_back({place.col, place.row, {}, {}});
            }
            host.repaint(places);
        }
        host.restoreCursorMark();
    }

  private:
    // Where the line of the text holding place begins.
    std::size_t lineStartOf(std::size_t place) const {
        const std::size_t end = place == 0 ? std::u32string::npos : text_.rfind(U'\n', place - 1);
        return end == std::u32string::npos ? 0 : end + 1;
    }

    // The lettering of the text in the host's font, laid over the drawing from the anchor, and
    // the cursor at the caret.
    void show(ToolHost& host) {
        const LetteringChoice choice = host.lettering();
        static const LetteringFont plain{"Plain", PlainFont{}};
        const LetteringFont& font = choice.font ? *choice.font : plain;
        const EditorState& state = host.state();
        LetteringStyle style;
        style.ink = Cell{Space, state.fgIndex, state.bgIndex, state.boldOn, state.underlineOn};
        style.spacing = choice.spacing;
        // Lettering ends at the drawing's right edge (FIGlet's lines are shorter than the width).
        style.width = std::max(2, state.maxWidth - anchor_.col + 2);
        style.transparentBlanks = host.options().transparentBlanks;

        preview_->restore();
        const Lettering lettering = letter(font, text_, style);
        const Masks& masks = host.options().masks;
        for (int y = 0; y < lettering.height; ++y) {
            for (int x = 0; x < lettering.width; ++x) {
                const int col = anchor_.col + x;
                const int row = anchor_.row + y;
                if (lettering.drawnAt(x, y) && col <= state.maxWidth &&
                    state.Grid.contains(col, row)) {
                    preview_->write(col, row,
                                    applyInk(state.Grid(col, row), lettering.at(x, y), masks));
                }
            }
        }
        host.repaint(preview_->takeStep());

        // The caret: after the lettering of its line's text before it.
        const std::size_t start = lineStartOf(caret_);
        const auto line = static_cast<int>(
            std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(start), U'\n'));
        const Lettering before =
            letter(font, std::u32string_view(text_).substr(start, caret_ - start), style);
        const CellPoint caret{
            std::clamp(anchor_.col + before.width, 1, state.Grid.columns()),
            std::clamp(anchor_.row + line * lineHeight(font), 0, state.Grid.rows() - 1)};
        host.placeCursor(caret);
    }

    CellPoint anchor_;
    std::u32string text_;
    std::size_t caret_ = 0;
    std::unique_ptr<PreviewWriter> preview_;
};

} // namespace

std::unique_ptr<DrawingTool> makeTextTool() {
    return std::make_unique<TextTool>();
}

} // namespace quarnasc
