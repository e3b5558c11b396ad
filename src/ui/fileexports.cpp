// The file commands' exports: the drawing as a PNG picture, as ANSI art and as a web page, each
// written whole or not at all, as Save writes a drawing.
#include "ui/filecommands.h"

#include "codetext/ansiwriter.h"
#include "codetext/htmlwriter.h"
#include "picture/drawingpicture.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace quarnasc {

// Each export asks for a file name, makes the whole output in memory from the editor state and
// hands it to writeFile as one block, whose result it returns. An empty name means the dialog was
// cancelled and ends the export with false before anything is rendered or written.
// proposedExportName supplies the name the dialogs start from.
bool FileCommands::exportPicture(const EditorState& state, int scale) {
    const QString name = environment_->chooseExportFile(window_, tr("Export PNG Picture"),
                                                        tr("PNG pictures (*.png)"), "png",
                                                        proposedExportName("png"));
    if (name.isEmpty()) {
        return false;
    }
    const QImage picture = renderDrawing(state, scale);
    if (picture.isNull()) {
        // A null picture has no size of its own to report, so the size is worked out again from
        // the state and scale. The advice depends on the scale: above 1 a smaller zoom may fit,
        // while at 1 there is none left to choose.
        const QSize size = drawingPictureSize(state, scale);
        showError(name, tr("the picture would be %1 x %2 pixels, more than %3 million; %4")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(MaxPicturePixels / 1000000)
                            .arg(scale > 1 ? tr("choose a smaller zoom")
                                           : tr("the drawing is too large for one picture even "
                                                "at 1x; Copy as PNG takes a selected part")));
        return false;
    }
    // Made in memory first, then written as Save writes a drawing: the old file stays until the
    // whole picture is on the disk, and a full disk is reported with the system's words.
    QByteArray png;
    // The format is named outright because a buffer, unlike a file, has no suffix for the writer
    // to go by. The buffer must be open before the writer uses it.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture)) {
        showError(name, writer.errorString());
        return false;
    }
    return writeFile(name, [&](const WriteLine& writeLine) { return writeLine(png); });
}

// Only the last suffix is replaced: "/art/plan.v2.txt" with "png" gives "/art/plan.v2.png", in the
// drawing's own folder. The remembered name serves when the drawing has no file; with neither, the
// proposal is a bare "untitled.png".
QString FileCommands::proposedExportName(const QString& suffix) const {
    const QFileInfo drawing(drawingFile_.isEmpty() ? rememberedFileName_ : drawingFile_);
    if (drawing.fileName().isEmpty()) {
        return "untitled." + suffix;
    }
    return drawing.dir().filePath(drawing.completeBaseName() + "." + suffix);
}

bool FileCommands::exportAnsi(const EditorState& state) {
    AnsiWriteOptions options;
    options.title = QFileInfo(displayName()).completeBaseName().toStdString();
    // The options are settled before the file name, so cancelling at either dialog leaves the disk
    // untouched. The same options object, title included, goes on to writeAnsi.
    if (!environment_->askAnsiExport(window_, options, cp437Lacks(state.Grid, state.maxWidth))) {
        return false;
    }
    const QString name = environment_->chooseExportFile(
        window_, tr("Export ANSI Art"), tr("ANSI art (*.ans)"), "ans", proposedExportName("ans"));
    if (name.isEmpty()) {
        return false;
    }
    const std::string art = writeAnsi(state.Grid, state.maxWidth, options);
    return writeFile(name, [&](const WriteLine& writeLine) {
        // The length is passed explicitly, so a zero byte in the art would not cut it short.
        return writeLine(QByteArray(art.data(), static_cast<qsizetype>(art.size())));
    });
}

bool FileCommands::exportWebPage(const EditorState& state) {
    const QString name = environment_->chooseExportFile(window_, tr("Export Web Page"),
                                                        tr("Web pages (*.html *.htm)"), "html",
                                                        proposedExportName("html"));
    if (name.isEmpty()) {
        return false;
    }
    HtmlOptions options;
    options.theme = state.theme;
    options.colours = state.colors;
    options.title = displayName().toStdString();
    options.cellWidth = state.charWidth;
    options.cellHeight = state.lineHeight;
    const std::string page = writeHtml(state.Grid, state.maxWidth, options);
    return writeFile(name, [&](const WriteLine& writeLine) {
        return writeLine(QByteArray(page.data(), static_cast<qsizetype>(page.size())));
    });
}

} // namespace quarnasc
