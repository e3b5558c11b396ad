// Open and Save as the window runs them: the file dialogs, the remembered file name, reading
// through the shared Open, writing through QSaveFile, and the error box.
#pragma once

#include "model/change.h"
#include "model/editorstate.h"

#include <QString>

#include <memory>

class QByteArray;
class QIODevice;
class QSaveFile;
class QWidget;

namespace quarnasc {

// What the file commands ask of the desktop. Tests stand in for any part of it.
class FileEnvironment {
  public:
    virtual ~FileEnvironment() = default;
    // The file chosen in a dialog made for this one question, starting at remembered; empty
    // when cancelled.
    virtual QString chooseOpenFile(QWidget* parent, const QString& remembered) = 0;
    virtual QString chooseSaveFile(QWidget* parent, const QString& remembered) = 0;
    virtual void showError(QWidget* parent, const QString& message) = 0;
    // The device that Open reads a named file from, not yet opened.
    virtual std::unique_ptr<QIODevice> fileToRead(const QString& name) = 0;
    // Writes one saved line; returns false and sets error when the write fails.
    virtual bool writeLine(QSaveFile& file, const QByteArray& line, QString& error) = 0;
};

// The real dialogs, message box and files.
class DesktopFiles : public FileEnvironment {
  public:
    QString chooseOpenFile(QWidget* parent, const QString& remembered) override;
    QString chooseSaveFile(QWidget* parent, const QString& remembered) override;
    void showError(QWidget* parent, const QString& message) override;
    std::unique_ptr<QIODevice> fileToRead(const QString& name) override;
    bool writeLine(QSaveFile& file, const QByteArray& line, QString& error) override;
};

class FileCommands {
  public:
    explicit FileCommands(QWidget* window);
    ~FileCommands();

    void setEnvironment(std::unique_ptr<FileEnvironment> environment);
    QString rememberedFileName() const { return rememberedFileName_; }

    enum class OpenResult {
        Cancelled, // no file was chosen
        NotOpened, // the chosen file could not be opened; nothing was read
        Read,      // the drawing was replaced by the file's
        ReadFailed // reading failed part-way; the error was shown
    };
    // Asks for a file (the remembered name is forgotten first) and opens it into state;
    // change records what the read did to the model.
    OpenResult open(EditorState& state, Change& change);
    // Asks for a name, starting at the remembered one, and writes the drawing there; the file
    // that was there stays untouched unless the whole drawing is written.
    void save(const EditorState& state);

  private:
    void showError(const QString& name, const QString& reason);

    QWidget* window_;
    std::unique_ptr<FileEnvironment> environment_;
    QString rememberedFileName_;
};

} // namespace quarnasc
