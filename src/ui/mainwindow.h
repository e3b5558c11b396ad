// The main window: the drawing with its scroll box, the palette and attribute toolbar, the
// extended character list, the width controls and the menu. Handlers translate Qt events and
// call the core.
#pragma once

#include "edit/editor.h"
#include "model/editorstate.h"
#include "render/renderer.h"
#include "ui/scrollboxview.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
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
    Editor& editor() { return *editor_; }
    PaintBox* surface() const { return pbox; }
    QString helpFile() const { return helpFile_; }
    // The help file that Help opens; start-up sets it beside the executable.
    void setHelpFile(const QString& path) { helpFile_ = path; }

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

    TAboutBox* AboutBox = nullptr;
    HelpViewer* helpViewer_ = nullptr;
    QString helpFile_;

    std::unique_ptr<ScrollBoxView> scrollView_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Editor> editor_;
};

} // namespace quarnasc
