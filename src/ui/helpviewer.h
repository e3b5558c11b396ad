// The program's own help viewer, a window that shows one topic of a help file at a time.
//
// Help file format: UTF-8 text. A line "@topic N Title" starts topic number N; the lines up to
// the next such line are the topic's text in Markdown. Links of the form "topic:N" lead to
// other topics. Lines before the first topic are comments.
#pragma once

#include <QList>
#include <QString>
#include <QTextBrowser>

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

class HelpViewer : public QTextBrowser {
    Q_OBJECT

  public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Reads the help file afresh and shows the topic; a file that cannot be read, or a topic
    // it lacks, is reported in the viewer itself.
    void showTopic(const QString& helpFile, int topic);

  private:
    void showCurrent(int topic);

    QString helpFile_;
    QList<HelpTopic> topics_;
};

} // namespace quarnasc
