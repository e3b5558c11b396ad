// New and Open as model operations: the reset, the read through the shared loop, the record,
// and a read that fails part-way.
#include "cellwrites.h"
#include "codetext/drawingreader.h"
#include "document/drawingfiles.h"

#include <QtTest>

#include <algorithm>

using namespace quarnasc;

namespace {

// Gives its text in chunks of a fixed size, then fails when failAtEnd is set.
class TextSource : public ChunkSource {
  public:
    TextSource(std::string text, std::size_t chunk, bool failAtEnd)
        : text_(std::move(text)), chunk_(chunk), failAtEnd_(failAtEnd) {}
    long long read(char* buffer, std::size_t size) override {
        if (at_ == text_.size()) {
            return failAtEnd_ ? -1 : 0;
        }
        const std::size_t n = std::min({size, chunk_, text_.size() - at_});
        std::copy_n(text_.data() + at_, n, buffer);
        at_ += n;
        ++reads;
        return static_cast<long long>(n);
    }
    std::string errorText() const override { return "Input/output error"; }
    int reads = 0;

  private:
    std::string text_;
    std::size_t chunk_;
    bool failAtEnd_;
    std::size_t at_ = 0;
};

EditorState usedState() {
    EditorState state;
    place(state.Grid, 80, 50, Cell{'w', 4, 5, 1, 1});
    state.maxWidth = 30;
    state.curCol = 9;
    state.curRow = 9;
    state.fgIndex = 6;
    state.bgIndex = 7;
    return state;
}

} // namespace

class TestDocument : public QObject {
    Q_OBJECT

  private slots:
    void newDrawingStartsBlankAtTheStart() {
        EditorState state = usedState();
        const Change change = newDrawing(state);
        QVERIFY(state.Grid == Grid{});
        QCOMPARE(state.maxWidth, DefaultColumns);
        QCOMPARE((CursorPosition{state.curCol, state.curRow}), (CursorPosition{1, 0}));
        QCOMPARE(state.fgIndex, StartForeground);
        QCOMPARE(state.bgIndex, StartBackground);
        QVERIFY(change.wholeDrawing);
        QCOMPARE(change.widthBefore, 30);
        // The record holds what undo needs, hidden columns too.
        applyChange(state, reversed(change));
        QVERIFY(state.Grid == usedState().Grid);
    }

    void openReadsInChunksUntilTheLargestCanvasIsFull() {
        std::string text;
        for (int i = 0; i < 20000; ++i) {
            text += "\x03"
                    "4,2line " +
                    std::to_string(i) + "\r\n";
        }
        EditorState state = usedState();
        TextSource source(text, 100, false);
        TextRead read;
        const Change change = openDrawing(state, source, read);
        QVERIFY(!read.error);
        // 10,000 lines are about 150,000 bytes; the lines below are counted over a bounded
        // stretch (their line ends uncounted), far less than the 310,000 bytes of the text.
        QVERIFY(static_cast<std::size_t>(source.reads) <
                (155000 + 2 * RowsBelowCountingLimit) / 100);
        QVERIFY(read.report.rowsBelowCapped);
        QVERIFY(read.report.rowsBelow > 4000 && read.report.rowsBelow < MaxCanvasRows);
        QCOMPARE(read.report.lastRow, MaxCanvasRows - 1);
        QCOMPARE(state.rows(), MaxCanvasRows);
        QCOMPARE(state.Grid(1, MaxCanvasRows - 1), (Cell{'l', 4, 2, 0, 0}));
        QCOMPARE(state.Grid(80, 50), BlankCell); // the old cell was cleared
        QCOMPARE(state.maxWidth, DefaultColumns);
        QCOMPARE((CursorPosition{state.curCol, state.curRow}), (CursorPosition{1, 0}));
        QCOMPARE(state.fgIndex, StartForeground);
        QVERIFY(change.wholeDrawing);
        applyChange(state, reversed(change));
        QVERIFY(state.Grid == usedState().Grid);
    }

    // The lines laid before the failure stay; the colours are kept.
    void aFailedReadKeepsWhatWasLaid() {
        EditorState state = usedState();
        TextSource source("one\r\ntwo\r\n", 4, true);
        TextRead read;
        openDrawing(state, source, read);
        QCOMPARE(read.error, std::optional<std::string>("Input/output error"));
        QCOMPARE(state.Grid(1, 1).ch, 't');
        QCOMPARE((CursorPosition{state.curCol, state.curRow}), (CursorPosition{1, 0}));
        QCOMPARE(state.fgIndex, 6);
    }
};

QTEST_GUILESS_MAIN(TestDocument)
#include "tst_document.moc"
