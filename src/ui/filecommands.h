// Open and Save as the window runs them: the file dialogs, the remembered file name and the
// drawing's own file, the unsaved-changes question, reading through the shared Open, writing
// through QSaveFile, and the error box.
#pragma once

#include "codetext/ansiwriter.h"
#include "codetext/encoder.h"
#include "codetext/readreport.h"
#include "codetext/textencoding.h"
#include "imageart/imageart.h"
#include "model/change.h"
#include "model/editorstate.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QByteArray;
class QIODevice;
class QSaveFile;
class QWidget;

namespace quarnasc {

// What the file commands ask of the desktop. Tests stand in for any part of it.
class FileEnvironment {
  public:
    enum class Answer { Save, Discard, Cancel };

    virtual ~FileEnvironment() = default;
    // The file chosen in a dialog made for this one question, starting at remembered; empty
    // when cancelled.
    virtual QString chooseOpenFile(QWidget* parent, const QString& remembered) = 0;
    virtual QString chooseSaveFile(QWidget* parent, const QString& remembered) = 0;
    // The file Save for IRC writes, in a dialog titled for it, starting at proposed.
    virtual QString chooseIrcFile(QWidget* parent, const QString& proposed) {
        return chooseSaveFile(parent, proposed);
    }
    // The name of ANSI art to import; empty when cancelled.
    virtual QString chooseAnsiFile(QWidget* parent) = 0;
    // The name of a picture to import; empty when cancelled (or where there is no desktop).
    virtual QString chooseImageFile(QWidget* parent) {
        (void)parent;
        return {};
    }
    // The name of a file to export to, in a dialog titled title showing filter (suffix is added
    // to a name without one), starting at proposed; empty when cancelled.
    virtual QString chooseExportFile(QWidget* parent, const QString& title, const QString& filter,
                                     const QString& suffix, const QString& proposed) = 0;
    // SAUCE's fields and the character set for ANSI art; lacking is a character code page 437
    // has no byte for (UTF-8 is then the only choice). False when cancelled.
    virtual bool askAnsiExport(QWidget* parent, AnsiWriteOptions& options,
                               std::optional<char32_t> lacking) = 0;
    virtual void showError(QWidget* parent, const QString& message) = 0;
    // Tells of something the user must know that is not a failure (a file opened in part).
    virtual void showWarning(QWidget* parent, const QString& message) = 0;
    // "Save changes to NAME?", answered with Save, Discard or Cancel.
    virtual Answer askToSaveChanges(QWidget* parent, const QString& name) = 0;
    // The device that Open reads a named file from, not yet opened.
    virtual std::unique_ptr<QIODevice> fileToRead(const QString& name) = 0;
    // Writes one saved line; returns false and sets error when the write fails.
    virtual bool writeLine(QSaveFile& file, const QByteArray& line, QString& error) = 0;
    // Sends what is buffered to the disk before the file is committed; false with error set
    // when that fails (a full disk shows here).
    virtual bool flush(QSaveFile& file, QString& error) = 0;
};

// The real dialogs, message boxes and files.
class DesktopFiles : public FileEnvironment {
  public:
    QString chooseOpenFile(QWidget* parent, const QString& remembered) override;
    QString chooseSaveFile(QWidget* parent, const QString& remembered) override;
    QString chooseIrcFile(QWidget* parent, const QString& proposed) override;
    QString chooseAnsiFile(QWidget* parent) override;
    QString chooseImageFile(QWidget* parent) override;
    QString chooseExportFile(QWidget* parent, const QString& title, const QString& filter,
                             const QString& suffix, const QString& proposed) override;
    bool askAnsiExport(QWidget* parent, AnsiWriteOptions& options,
                       std::optional<char32_t> lacking) override;
    void showError(QWidget* parent, const QString& message) override;
    void showWarning(QWidget* parent, const QString& message) override;
    Answer askToSaveChanges(QWidget* parent, const QString& name) override;
    std::unique_ptr<QIODevice> fileToRead(const QString& name) override;
    bool writeLine(QSaveFile& file, const QByteArray& line, QString& error) override;
    bool flush(QSaveFile& file, QString& error) override;
};

// How text for IRC is written (the File menu's IRC choices): Default colours painted as the
// theme shows them, and the colours 16..98 as the nearest of the sixteen.
struct IrcTextChoices {
    bool explicitColours = true;
    bool basicColoursOnly = false;
};

class FileCommands {
    Q_DECLARE_TR_FUNCTIONS(FileCommands)

  public:
    explicit FileCommands(QWidget* window);
    ~FileCommands();

    void setEnvironment(std::unique_ptr<FileEnvironment> environment);
    // The name the dialogs start at (Open empties it first).
    QString rememberedFileName() const { return rememberedFileName_; }
    // The file the drawing was opened from or last saved to; empty for a new drawing.
    QString drawingFile() const { return drawingFile_; }
    // The drawing's name for titles and questions.
    QString displayName() const;

    enum class OpenResult {
        Cancelled,  // no file was chosen
        NotOpened,  // the file was refused or could not be opened; the error was shown
        Read,       // the drawing was replaced by the file's
        ReadInPart, // the drawing holds the part of the file that fits; the box told what not
        ReadFailed, // reading failed part-way; the error was shown
    };
    // Asks for a file (the remembered name is forgotten first) and opens it into state;
    // change records what the read did to the model.
    OpenResult open(EditorState& state, Change& change);
    // Opens a named file into state without a dialog.
    OpenResult openNamed(const QString& name, EditorState& state, Change& change);
    // Forgets the drawing's file: the drawing is new, and saves in the encoding that holds it.
    void startNewDrawing() {
        drawingFile_.clear();
        encodingChoice_ = EncodingChoice::Automatic;
    }
    // The drawing belongs to name again (a recovered copy of it): Save writes there.
    void adoptFile(const QString& name) {
        drawingFile_ = name;
        if (!name.isEmpty()) {
            rememberedFileName_ = name;
        }
    }
    // What the last Open could not keep as it was.
    const ReadReport& readReport() const { return readReport_; }

    // A drawing opened from UTF-8 keeps UTF-8; any other starts automatic.
    EncodingChoice encodingChoice() const { return encodingChoice_; }
    void setEncodingChoice(EncodingChoice choice) { encodingChoice_ = choice; }
    TextEncoding saveEncoding(const EditorState& state) const {
        return quarnasc::saveEncoding(state.Grid, state.maxWidth, encodingChoice_);
    }

    // Writes the drawing to its own file, or asks for one when it has none; returns whether it
    // was written. The file that was there stays untouched unless the whole drawing is written.
    bool save(const EditorState& state);
    // Always asks for the name, starting at the remembered one.
    bool saveAs(const EditorState& state);
    // Asks for a name and writes the drawing as text to send to IRC; the drawing keeps its
    // own file and its unsaved changes. The rows (from 0) whose lines are longer than budget
    // bytes go to longRows.
    bool saveForIrc(const EditorState& state, const IrcTextChoices& choices, std::size_t budget,
                    std::vector<std::size_t>& longRows);
    // Asks for a name and writes the drawing there as a PNG picture, each pixel scale x scale.
    bool exportPicture(const EditorState& state, int scale);
    // Asks for SAUCE's fields and a name, and writes the drawing there as ANSI art.
    bool exportAnsi(const EditorState& state);
    // Asks for a name and writes the drawing there as a web page.
    bool exportWebPage(const EditorState& state);
    // Tells the user in the warning box.
    void showWarning(const QString& message);
    // What the last save changed that the user should know (characters UTF-8 does not carry,
    // written as U+FFFD), for the status bar; empty when it changed nothing.
    const QString& saveNote() const { return saveNote_; }
    // Whether the command that would drop unsaved changes may go on: asks to save them when
    // modified; false when the user cancels or the save fails or is cancelled.
    bool mayDiscard(const EditorState& state, bool modified);
    // Asks for ANSI art and reads its bytes (at most MaxAnsiBytes); nothing when cancelled or
    // when the file cannot be read, which is said. name is the file chosen.
    std::optional<std::string> readAnsiFile(QString& name);
    // The picture the user chooses to import, read; none when cancelled or unreadable (said).
    std::optional<RgbaImage> readImageFile(QString& name);

  private:
    // NAME.suffix beside the drawing's file (or the last one named); untitled.suffix for a
    // drawing with no name.
    QString proposedExportName(const QString& suffix) const;
    // Writes in the encoding that Save uses, whatever options.encoding says.
    // Each line written (without its line end) is shown to written, when given.
    bool writeTo(const QString& name, const EditorState& state, EncodeOptions options = {},
                 const std::function<void(std::string_view line)>& written = {});
    // The drawing's lines written to name in options' encoding, as they are.
    bool writeLines(const QString& name, const EditorState& state, const EncodeOptions& options,
                    const std::function<void(std::string_view line)>& written);
    // Writes a file through a QSaveFile, refusing a target that is not a regular file: content
    // hands each piece to writeLine (false: stop); then the bytes are flushed, their count
    // checked and the file committed. Any failure is shown with its reason and the old file kept.
    using WriteLine = std::function<bool(const QByteArray& bytes)>;
    bool writeFile(const QString& name, const std::function<bool(const WriteLine&)>& content);
    void showError(const QString& name, const QString& reason);
    // The named file opened for reading; nothing when it is not a regular file or does not
    // open, which is said.
    std::unique_ptr<QIODevice> openToRead(const QString& name);
    // The same for a name that holds bytes which are not UTF-8 (see filenames.h), opened by
    // its bytes, path.
    std::unique_ptr<QIODevice> openBytesToRead(const QString& name, const QByteArray& path);

    QWidget* window_;
    std::unique_ptr<FileEnvironment> environment_;
    QString rememberedFileName_;
    QString drawingFile_;
    EncodingChoice encodingChoice_ = EncodingChoice::Automatic;
    ReadReport readReport_;
    QString saveNote_;
    bool toldReplacement_ = false; // the box about replaced characters was shown
};

} // namespace quarnasc
