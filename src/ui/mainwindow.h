// The main window: the drawing with its scroll box, the palette and attribute toolbar, the
// extended character list, the width controls and the menu. Handlers translate Qt events and
// call the core.
#pragma once

#include "clipboard/clipboard.h"
#include "edit/editor.h"
#include "model/editorstate.h"
#include "render/renderer.h"
#include "ui/qtclipboard.h"
#include "ui/scrollboxview.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QFileDialog;
class QIODevice;
class QSaveFile;
class QKeyEvent;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QScrollArea;

namespace quarnasc {

class ClickLabel;
class HelpViewer;
class PaintBox;
class Shape;
class SpinButton;
class TAboutBox;

// Sizes of the window's design layout.
inline constexpr int DesignClientWidth = 629;
inline constexpr int DesignClientHeight = 372;
inline constexpr int SwatchCount = 16;

class Tform1 : public QMainWindow {
    Q_OBJECT

  public:
    explicit Tform1(QWidget* parent = nullptr);
    ~Tform1() override;

    EditorState& state() { return state_; }
    Renderer& renderer() { return *renderer_; }
    PaintBox* surface() const { return pbox; }
    QString helpFile() const { return helpFile_; }
    // The help file that Help opens; start-up sets it beside the executable.
    void setHelpFile(const QString& path) { helpFile_ = path; }

    // Seams in place of the file dialogs, the error box and the writing of one saved line.
    // A file name source gets the remembered name and gives the chosen one, empty when
    // cancelled. A line writer returns false and sets the error text when the write fails.
    using FileNameSource = std::function<QString(const QString& remembered)>;
    using ErrorReporter = std::function<void(const QString& message)>;
    using LineWriter = std::function<bool(QSaveFile& file, const QByteArray& line, QString& error)>;
    using FileOpener = std::function<std::unique_ptr<QIODevice>(const QString& name)>;
    void setOpenFileNameSource(FileNameSource source) { chooseOpenFile_ = std::move(source); }
    void setSaveFileNameSource(FileNameSource source) { chooseSaveFile_ = std::move(source); }
    void setErrorReporter(ErrorReporter reporter) { reportError_ = std::move(reporter); }
    void setLineWriter(LineWriter writer) { writeLine_ = std::move(writer); }
    // Gives the device that Open reads a named file from (not yet opened).
    void setFileOpener(FileOpener opener) { openFile_ = std::move(opener); }
    QString rememberedFileName() const { return rememberedFileName_; }
    const SelectionBox& selection() const { return selection_; }

    // Layout anchors, recorded at start-up from the design layout.
    int scrollBoxHeightMargin = 0;
    int scrollBoxWidthMargin = 0;
    int listHeightMargin = 0;
    int listLeftMargin = 0;
    int checkBoxLeftMargin = 0;
    double paletteRatio = 0.0;

  public slots:
    void FormResize();
    void setcolors();
    void choosecolor(Qt::MouseButton button);
    void boldclick();
    void undclick();
    void Label5Click();
    void keypressed(std::uint8_t key);
    bool keydown(int key);
    void placechar(Qt::MouseButton button, QPoint position);
    void pboxMouseMove(QPoint position);
    void SpinButton1DownClick();
    void SpinButton1UpClick();
    void CheckBox1Click();
    void xasciiclick(QPoint position);
    void pboxMouseUp(Qt::MouseButton button, QPoint position);
    void cutboxMouseDown();
    void Edit1Click();
    void Copy1Click();
    void pastedata();
    void newclick();
    void open1Click();
    void Save1Click();
    void Help1Click();
    void About1Click();
    void Exit1Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildControls();
    void buildMenu();
    void FormCreate();
    void recordAnchors();
    void showSampleColors();
    void showSampleStyle();
    void showOverwrite();
    void fillExtendedList();
    // Runs keydown, then keypressed for a key that keydown does not use; returns whether
    // keydown used it.
    bool handleKey(const QKeyEvent& event);
    void resetWidth();
    void resetState();
    void showSelection();
    QString dialogFileName(QFileDialog*& dialog, const char* name, const QString& remembered,
                           bool save);

    EditorState state_;

    std::array<Shape*, SwatchCount> palette_{};
    QLabel* Sample = nullptr;
    Shape* Shape17 = nullptr;
    ClickLabel* Label1 = nullptr;
    Shape* Shape18 = nullptr;
    ClickLabel* Label2 = nullptr;
    Shape* Shape21 = nullptr;
    ClickLabel* Label5 = nullptr;
    Shape* Shape19 = nullptr;
    Shape* Shape20 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* maxedit = nullptr;
    SpinButton* SpinButton1 = nullptr;
    QLabel* Label6 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QScrollArea* pscrollbox = nullptr;
    PaintBox* pbox = nullptr;
    Shape* cutbox = nullptr;
    QListWidget* xascii = nullptr;
    QMenu* popup1 = nullptr;
    QAction* Copy1 = nullptr;
    QFileDialog* OpenDialog1 = nullptr;
    QFileDialog* SaveDialog1 = nullptr;

    TAboutBox* AboutBox = nullptr;
    HelpViewer* helpViewer_ = nullptr;
    QString helpFile_;
    QString rememberedFileName_;
    SelectionBox selection_;
    FileNameSource chooseOpenFile_;
    FileNameSource chooseSaveFile_;
    ErrorReporter reportError_;
    LineWriter writeLine_;
    FileOpener openFile_;
    QtClipboard clipboard_;

    std::unique_ptr<ScrollBoxView> scrollView_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Editor> editor_;
};

} // namespace quarnasc
