// The document: the drawing and the editor state around it, the one writer of the drawing after
// a file is read, the history of the user's own steps, and the selection lifted off the drawing.
// Every change comes through apply(), whoever makes it (the user, undo and redo, or someone
// elsewhere), and every follower (the picture, the encoding Save picks, row lengths, the title,
// the status) is told of it from its record.
#pragma once

#include "document/history.h"
#include "model/change.h"
#include "model/editorstate.h"
#include "model/overlay.h"
#include "tools/selection.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnasc {

// Who made a change: the user (recorded in the history), undo or redo, or someone elsewhere
// (shown and followed like any other, never in the local history).
enum class Origin { User, History, Elsewhere };

// A change to make: a name for its history step, and the operation that makes it on the state
// and returns its record.
struct Edit {
    std::string name;
    std::function<Change(EditorState&)> run;
    // Typing: a typed character continues the typing step before it when continuesTyping is
    // set and nothing else came between them.
    bool typing = false;
};

class Document : public Overlay {
  public:
    // Told of every change the drawing took, with its record, and who made it.
    using Follower = std::function<void(const Change& change, Origin origin)>;
    // Told when the history or the lifted selection changed (what undo and redo offer, whether
    // the drawing is saved).
    using HistoryFollower = std::function<void()>;
    // Told, in words, why a change was refused (the drawing is as it was).
    using Refusal = std::function<void(const std::string& reason)>;

    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    EditorState& state() { return state_; }
    const EditorState& state() const { return state_; }
    const History& history() const { return history_; }

    int follow(Follower follower);
    void unfollow(int id);
    void followHistory(HistoryFollower follower) { historyFollower_ = std::move(follower); }
    void onRefusal(Refusal refusal) { refusal_ = std::move(refusal); }
    // Told what an edit left out that the user should know of (cells put down outside the
    // drawing), in words.
    void onNotice(Refusal notice) { notice_ = std::move(notice); }

    // Makes a user's change, or one from elsewhere: a lifted selection is put down first (a
    // step of its own), the edit runs, the user's record goes on the history, and the followers
    // are told. Returns the record; an empty one when the edit was refused because memory ran
    // out, which leaves the drawing as it was and says so.
    Change apply(const Edit& edit, Origin origin = Origin::User);
    // Whether the last apply() was refused (memory ran out): the drawing is as it was before it.
    bool refused() const { return refused_; }
    // Writes the after side of a record made elsewhere (another person's edit): the cells, size
    // and width it gives; the local cursor stays where it is.
    Change apply(const Change& record, Origin origin);
    // The history: a lifted selection goes back where it came from first.
    bool undo();
    bool redo();
    // A drawing that replaced the old one whole and starts a history of its own; clean when it
    // matches a file, else unsaved.
    void startHistory(bool clean);
    void setClean();
    // Ends a typing step: the next typed character starts a new one.
    void breakTyping() { typingOpen_ = false; }
    // The most the history holds beyond its last few steps, in bytes.
    void setHistoryBudget(std::size_t bytes);

    // Whether the drawing differs from its file: the user's changes since the save, a change
    // from elsewhere since then, or a selection floating above it.
    bool isModified() const {
        return !history_.isClean() || changedElsewhere_ || floating_ != nullptr;
    }

    // The selection lifted off the drawing, floating above it until it is put down (as one
    // step, "Move" or "Duplicate") or put back (no step).
    const SelectionMove* floating() const { return floating_.get(); }
    // The cells that show above the drawing: the lifted selection, then a tool's preview.
    const Cell* shownAt(int col, int row) const override;
    // A tool's preview under way, shown above the drawing; none when there is none.
    void setPreview(const Overlay* preview) { preview_ = preview; }

    // Lifts range (with transparentBlanks, its blank cells leave what lies under them); returns
    // the places to paint. Put down, cells it leaves outside the drawing are told (onNotice).
    std::vector<CellPoint> lift(const CellRange& range, bool duplicate,
                                bool transparentBlanks = false);
    std::vector<CellPoint> moveFloating(int dx, int dy);
    // Puts it down where it is; returns whether there was one.
    bool putDown();
    // Puts it back: the drawing is as before the lift, and the places it showed are painted
    // again. Returns whether there was one.
    bool putBack();

  private:
    Change run(const Edit& edit, Origin origin);
    // Undo (back) or redo: the record written and told as the history's.
    bool travel(bool back);
    // Tells the followers to paint places again from the drawing (a record that changes none).
    void repaint(const std::vector<CellPoint>& places);
    void refuse(const std::string& what);
    void tell(const Change& change, Origin origin);
    void historyChanged();

    EditorState state_;
    History history_;
    std::unique_ptr<SelectionMove> floating_;
    const Overlay* preview_ = nullptr;
    bool typingOpen_ = false;
    bool changedElsewhere_ = false;
    bool refused_ = false;
    std::vector<std::pair<int, Follower>> followers_;
    int nextFollower_ = 0;
    HistoryFollower historyFollower_;
    Refusal refusal_;
    Refusal notice_;
};

} // namespace quarnasc
