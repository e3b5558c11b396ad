// The main window Tform1: the hub that owns the widgets and turns their events into calls of
// the document and the chosen tool. Its handlers are spread by concern: controls in
// formcontrols.cpp (the menu bar from the table in mainmenu.cpp), the layout on resize in
// formlayout.cpp, New, Open, Save and Exit in formfiles.cpp, the Edit menu's opening and
// Copy/Paste in formclipboard.cpp, the theme and palette in formlook.cpp, the window as the
// document's follower in formchanges.cpp, the pointer on the drawing in formtools.cpp, the
// character lists' choices in formlist.cpp. The other menu commands live in their own classes
// (windowcommands.h), the bars, the view and the selection in theirs.
#pragma once

#include "document/document.h"
#include "model/editorstate.h"
#include "ui/filecommands.h"
#include "ui/mainmenu.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QKeyEvent;
class QLineEdit;
class QScrollArea;

namespace quarnasc {

class CharacterLists;
class ColourBar;
class DrawingFacts;
class DrawingView;
class Editor;
class HelpViewer;
class PaintBox;
class StatusLine;
class TAboutBox;
class LetteringControls;
class ReferenceImage;
class ToolControls;
class WindowSelection;
class WindowToolHost;
struct ReadReport;
struct WindowCommands;

class Tform1 : public QMainWindow {
    Q_OBJECT

  public:
    explicit Tform1(QWidget* parent = nullptr);
    ~Tform1() override;

    EditorState& state() { return state_; }
    // The drawing, its history and the selection lifted off it: every change goes through it.
    Document& document() { return document_; }
    PaintBox* surface() const { return pbox; }
    // The drawing in its scroll box: the picture, the renderer and the zoom.
    DrawingView& view() { return *view_; }
    QString helpFile() const { return helpFile_; }
    // The help file that Help opens; start-up sets it beside the executable.
    void setHelpFile(const QString& path) { helpFile_ = path; }
    // The dialogs, error box and file access of Open and Save, the file's name, and the
    // encoding Save is asked for.
    FileCommands& files() { return files_; }
    // File > Encoding: what Save is asked to write.
    void chooseEncoding(EncodingChoice choice);
    // The character lists: the characters F1 to F12 type (Shift+F1 .. Shift+F12 or Edit >
    // Favourite Characters set them), and those chosen lately, newest first; both kept in the
    // settings.
    CharacterLists& characters() { return *characters_; }
    // Opens a named file as Open does, without the dialog (the start-up argument, a drop).
    void openFile(const QString& name);

  public slots:
    void FormResize();
    void setcolors();
    void choosecolor(Qt::MouseButton button);
    // The current foreground (LeftButton) or background (RightButton) colour step places along
    // the swatch row (steppedColour).
    void stepColour(Qt::MouseButton which, int step);
    // A click on a colour: the left button makes index the foreground, the right the
    // background.
    void chooseColourNumber(std::uint8_t index, Qt::MouseButton button);
    // View > Extended Colours (and a click on the current colours): the colours 16..98.
    void ExtendedColours1Click();
    void boldclick();
    void undclick();
    void Label5Click();
    void keypressed(char32_t key);
    bool keydown(int key);
    void placechar(Qt::MouseButton button, QPoint position);
    void pboxMouseMove(QPoint position);
    void SpinButton1DownClick();
    void SpinButton1UpClick();
    // Enter in the width field, or the focus leaving it: the width typed, held within its
    // limits.
    void maxeditDone();
    void CheckBox1Click();
    void xasciiclick(QPoint position);
    // A press in the row of recent characters types the one pressed.
    void xasciiRecentClick(QPoint position);
    // Types character as the list does, makes it the tools' character and puts it first among
    // the recent ones.
    void chooseCharacter(char32_t character);
    void Favourites1Click();
    void pboxMouseUp(Qt::MouseButton button, QPoint position);
    void cutboxMouseDown();
    void Edit1Click();
    void Copy1Click();
    void pastedata();
    void newclick();
    void open1Click();
    void Save1Click();
    // How Default colours show: the window repaints in the theme.
    void setTheme(ClientTheme theme);
    // Which colours the sixteen numbers show as: the swatches, the drawing and exports follow.
    void setPalette(PaletteChoice palette);
    PaletteChoice palette() const { return palette_choice_; }
    ToolControls& tools() { return *tools_; }
    // The picture shown with the drawing to trace over (View > Reference Image).
    ReferenceImage& reference() { return *reference_; }
    // The selection box and the cells it marks.
    WindowSelection& selection() { return *selection_; }
    // The encoding Save picks, the rows' saved lengths and the IRC line budget.
    DrawingFacts& facts() { return *facts_; }
    // The menus' commands beyond the window's own handlers.
    WindowCommands& commands() { return *commands_; }
    void Help1Click();
    void About1Click();
    void Exit1Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void buildControls();
    void FormCreate();
    // The tools (src/tools) reach the window through toolHost_, the menus' commands through
    // their own classes.
    friend class WindowToolHost;
    friend class SelectionCommands;
    friend class CanvasCommands;
    friend class ExchangeCommands;
    friend class HistoryCommands;
    friend class WindowSelection;
    // The tool and what a press does, and the cell under the pointer, in the status bar.
    void showTool();
    // F1 .. F12 type their favourite, Ctrl+Shift with them sets it; false for any other key.
    bool favouriteKey(const QKeyEvent& event);
    // The drawing's context menu: filled once, opened by drawingMenuKey (the Menu key,
    // Shift+F10; false for any other key) and Ctrl+right click, at a point on the screen.
    bool drawingMenuKey(const QKeyEvent& event);
    void showDrawingMenu(QPoint global);
    // Runs keydown, then keypressed for a key that keydown does not use; returns whether
    // keydown used it.
    bool handleKey(const QKeyEvent& event);
    void resetWidth();
    // Puts the cursor and the current colours at the start, on screen too.
    void resetState();
    void showWidth();
    // Says in the status bar what a read could not keep as it was; clears it when nothing.
    void showReadReport(const ReadReport& report);
    // Opens through the document (run reads the file), then shows what the Open did and starts
    // a fresh history after a read.
    void openThrough(const std::function<FileCommands::OpenResult(EditorState&, Change&)>& run);
    // Subscribes the window to the document: each change painted and followed, the history
    // shown, a refusal told.
    void followDocument();
    // The one way the window changes the drawing: edit runs as the document's user edit named
    // name (the followers paint and follow it), then with placeCursor the cursor is placed and
    // scrolled into view. False when the document refused it (memory ran out).
    bool apply(const QString& name, const std::function<Change()>& edit, bool typing = false,
               bool placeCursor = true);
    void updateTitle();
    void focusDrawing();

    Document document_;
    EditorState& state_ = document_.state();

    std::unique_ptr<ColourBar> colourBar_; // swatches, current colours, switches
    CharacterLists* characters_ = nullptr; // the character lists and the favourites
    QLineEdit* maxedit = nullptr;          // the drawing width, read-only
    QScrollArea* pscrollbox = nullptr;     // the scroll box around the drawing
    PaintBox* pbox = nullptr;              // the drawing surface
    MainMenu menu_;                        // the menu bar and its items by name
    // A Ctrl+right press opened the drawing's menu: its release is the menu's.
    bool menuPress_ = false;
    PaletteChoice palette_choice_ = PaletteChoice::Classic;
    ToolControls* tools_ = nullptr;          // the tool bar and the Tools menu
    LetteringControls* lettering_ = nullptr; // the Text tool's font and spacing
    ReferenceImage* reference_ = nullptr;    // the picture to trace over
    StatusLine* statusLine_ = nullptr;       // the status bar's fields

    TAboutBox* AboutBox = nullptr; // made at the first About, kept
    HelpViewer* helpViewer_ = nullptr;
    QString helpFile_;
    FileCommands files_;
    std::unique_ptr<WindowCommands> commands_;

    std::unique_ptr<DrawingView> view_;
    std::unique_ptr<DrawingFacts> facts_;
    std::unique_ptr<WindowSelection> selection_;
    std::unique_ptr<Editor> editor_;
    // The registered tools, and what they may do to the window.
    std::unique_ptr<WindowToolHost> toolHost_;
};

} // namespace quarnasc
