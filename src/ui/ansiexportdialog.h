// File > Export > ANSI Art's dialog: SAUCE's title, author and group, and UTF-8 characters
// instead of code page 437 (the only choice when code page 437 lacks a character of the art).
#pragma once

#include "codetext/ansiwriter.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;

namespace quarnasc {

class AnsiExportDialog : public QDialog {
    Q_OBJECT

  public:
    AnsiExportDialog(QWidget* parent, const AnsiWriteOptions& options,
                     std::optional<char32_t> lacking);

    AnsiWriteOptions options() const;

  private:
    QLineEdit* title_ = nullptr;
    QLineEdit* author_ = nullptr;
    QLineEdit* group_ = nullptr;
    QCheckBox* utf8_ = nullptr;
};

} // namespace quarnasc
