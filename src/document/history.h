// The user's own steps, to undo and redo: each step knows what it holds in bytes, and the oldest
// steps go once the history holds more than its budget, the last HistoryKeptSteps always kept.
// Consecutive typing merges into one step. Nothing here writes the drawing: the document applies
// the records it hands out.
#pragma once

#include "document/packedcells.h"
#include "model/change.h"

#include <cstddef>
#include <deque>
#include <string>

namespace quarnasc {

inline constexpr std::size_t DefaultHistoryBudget = std::size_t{512} << 20;
// Steps kept whatever they hold.
inline constexpr int HistoryKeptSteps = 10;

class History {
  public:
    explicit History(std::size_t budget = DefaultHistoryBudget) : budget_(budget) {}

    // Adds a step after the present one (the steps that redo would do go). A typing step that
    // continues one before it (continuesTyping, the cursor where that one left it, and the
    // drawing not saved in between) merges into it. Then the oldest steps go while the history
    // is over its budget.
    void push(const std::string& name, const Change& change, bool typing, bool continuesTyping);

    bool canUndo() const { return index_ > 0; }
    bool canRedo() const { return index_ < count(); }
    std::string undoText() const;
    std::string redoText() const;
    // The record that takes back the step undo would take back, and the one that does again the
    // step redo would do. The history moves only once it has been applied (stepBack,
    // stepForward).
    Change undoRecord() const;
    Change redoRecord() const;
    void stepBack();
    void stepForward();

    // Steps held, and how many of them are done (the rest are for redo).
    int count() const { return static_cast<int>(steps_.size()); }
    int index() const { return index_; }
    void clear();
    // The drawing now matches its file, or matches none (resetClean).
    void setClean() { clean_ = index_; }
    void resetClean() { clean_ = -1; }
    bool isClean() const { return clean_ == index_; }

    // What the steps hold, in bytes, and the most they may hold beyond the last few steps.
    std::size_t bytes() const { return bytes_; }
    std::size_t budget() const { return budget_; }
    void setBudget(std::size_t budget);
    // How many of the oldest steps went to keep the history within the budget since it was
    // last cleared.
    int droppedSteps() const { return dropped_; }

  private:
    struct Step {
        std::string name;
        // The record; its cells are packed when that holds them smaller.
        Change change;
        PackedCells packed;
        bool typing = false;
        std::size_t bytes = 0;
    };

    // Fills in the step's record from change, packed when that is smaller, and its size.
    static void store(Step& step, const Change& change);
    static Change unpacked(const Step& step);
    static std::size_t stepBytes(const Step& step);
    void dropOldest();

    std::deque<Step> steps_;
    int index_ = 0;
    int clean_ = 0;
    std::size_t bytes_ = 0;
    std::size_t budget_;
    int dropped_ = 0;
};

} // namespace quarnasc
