// View > Reference Image: a picture shown with the drawing to trace over (PaintBox blends it in
// as if under the cells), placed by cells and faded by an opacity, shown or hidden. It is never
// part of the drawing, its text, pictures or what goes to IRC. Its place is kept in the settings
// for the drawing's file.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

class QWidget;

namespace quarnasc {

class PaintBox;
struct EditorState;

struct ReferencePlacement {
    QString path; // the picture's file
    int col = 1;  // the cell its top-left corner is on
    int row = 0;
    int columns = 80; // how many columns wide it is shown (its height keeps its aspect)
    int opacity = 40; // percent
    bool shown = true;

    bool operator==(const ReferencePlacement&) const = default;
};

class ReferenceImage : public QObject {
    Q_OBJECT

  public:
    ReferenceImage(QWidget* dialogParent, PaintBox& box, const EditorState& state);

    // The drawing's file changed (opened, saved as, new): the picture kept for it comes back; a
    // picture chosen for an unnamed drawing stays with the name it is saved under.
    void followFile(const QString& drawingFile);
    // The dialog: the picture, its place, size and opacity, shown or not.
    void edit();
    // Uses placement (an empty path: no picture); false when its picture cannot be read.
    bool place(const ReferencePlacement& placement);
    const ReferencePlacement& placement() const { return placement_; }
    bool hasPicture() const { return !picture_.isNull(); }
    // The picture's place in pixels of the drawing at 1x.
    QRect area() const;
    // Shows it again as the cells' metrics or the theme are now.
    void refresh();

  private:
    void keep();

    QWidget* dialogParent_;
    PaintBox& box_;
    const EditorState& state_;
    QString drawingFile_;
    ReferencePlacement placement_;
    QImage picture_;
};

} // namespace quarnasc
