// The Text tool's controls, a tool bar of their own under the tools' (shown while the Text tool is
// chosen): the font (Plain, the fonts used lately, More Fonts... for the font chooser) and the
// spacing of its characters. The recent fonts and the user's font folder are kept in the
// settings.
#pragma once

#include "lettering/fontfiles.h"
#include "model/tooloptions.h"
#include "tools/tool.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class QMainWindow;
class QToolBar;

namespace quarnasc {

class LetteringControls : public QObject {
    Q_OBJECT

  public:
    // sample gives the text the chooser previews (what the Text tool holds, or nothing).
    LetteringControls(QMainWindow* window, std::function<QString()> sample);

    LetteringChoice choice() const { return {font_, spacing_}; }
    // The controls show while tool is the Text tool.
    void showFor(Tool tool);
    // The folders searched for fonts: the user's (settings), ours, then the system's.
    static std::vector<std::string> fontFolders();
    // Makes the listed font the current one (and the most recent); false when it cannot be
    // loaded (said in a box).
    bool useFont(const FontListing& listing);
    // Opens the font chooser.
    void chooseFont();

  signals:
    // The font or the spacing changed.
    void changed();

  private:
    void fillFontBox();
    void fontPicked(int index);

    QMainWindow* window_;
    std::function<QString()> sample_;
    QToolBar* bar_ = nullptr;
    QComboBox* fonts_ = nullptr;
    std::shared_ptr<const LetteringFont> font_;
    Spacing spacing_ = Spacing::FontDefault;
    QString current_; // "index|path" of the current font; empty: Plain
};

} // namespace quarnasc
