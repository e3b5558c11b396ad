// The program's own help viewer, a window that shows one topic of a help file at a time.
//
// Help file format: UTF-8 text. A line "@topic N Title" starts topic number N; the lines up to
// the next such line are the topic's text in Markdown. Links of the form "topic:N" lead to
// other topics. Lines before the first topic are comments.
#pragma once

#include <QList>
#include <QString>
#include <QTextBrowser>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace quarnasc {

struct HelpTopic {
    int number = 0;
    QString title;
    QString text;
};

QList<HelpTopic> parseHelpFile(const QString& text);

// The help file of a program in programDir: beside it, as in the build tree, else where an
// installation puts it (share/quarnasc below the prefix); the one beside it when neither exists.
QString findHelpFile(const QString& programDir);

// A window with Back and Forward through the topics seen, a find field (Ctrl+F; Enter finds the
// next match, from the top again after the last), and the topic's text. Escape and Ctrl+W close
// it.
class HelpViewer : public QWidget {
    Q_OBJECT

  public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Reads the help file afresh and shows the topic, as the first of a new history; a file
    // that cannot be read, or a topic it lacks, is reported in the viewer itself.
    void showTopic(const QString& helpFile, int topic);
    // Follows a link to a topic: the one shown goes on the Back list.
    void openTopic(int topic);
    void back();
    void forward();
    // Selects the next place that holds text after the selection (or the cursor); false when
    // the text is nowhere.
    bool findNext(const QString& text);
    QString toPlainText() const;
    QTextBrowser* browser() const { return text_; }

  private:
    void showCurrent(int topic);
    void showButtons();

    QString helpFile_;
    QList<HelpTopic> topics_;
    int current_ = 1;
    QList<int> backList_;
    QList<int> forwardList_;
    QTextBrowser* text_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
    QLineEdit* find_ = nullptr;
};

} // namespace quarnasc
