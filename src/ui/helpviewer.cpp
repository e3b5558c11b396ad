// Help file parsing and the viewer window.
#include "ui/helpviewer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace quarnasc {

QList<HelpTopic> parseHelpFile(const QString& text) {
    static const QRegularExpression header(R"(^@topic\s+(\d+)\s*(.*)$)");
    QList<HelpTopic> topics;
    for (const QString& line : text.split('\n')) {
        const auto match = header.match(line.trimmed());
        if (match.hasMatch()) {
            topics.append({match.captured(1).toInt(), match.captured(2).trimmed(), QString()});
        } else if (!topics.isEmpty()) {
            topics.last().text += line + '\n';
        }
    }
    return topics;
}

HelpViewer::HelpViewer(QWidget* parent) : QTextBrowser(parent) {
    setObjectName("HelpViewer");
    setWindowFlag(Qt::Window);
    setWindowTitle("QuarnAsc Help");
    setOpenLinks(false);
    resize(560, 480);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == "topic") {
            showCurrent(url.path().toInt());
        }
    });
}

QString findHelpFile(const QString& programDir) {
    const QDir dir(programDir);
    const QString beside = dir.filePath("vorle.hlp");
    const QString installed = QDir::cleanPath(dir.filePath("../share/quarnasc/vorle.hlp"));
    if (!QFile::exists(beside) && QFile::exists(installed)) {
        return installed;
    }
    return beside;
}

void HelpViewer::showTopic(const QString& helpFile, int topic) {
    helpFile_ = helpFile;
    topics_.clear();
    QFile file(helpFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        setPlainText(
            QString("The help file %1 could not be opened: %2").arg(helpFile, file.errorString()));
    } else {
        topics_ = parseHelpFile(QString::fromUtf8(file.readAll()));
        showCurrent(topic);
    }
    show();
    raise();
}

void HelpViewer::showCurrent(int topic) {
    for (const HelpTopic& entry : topics_) {
        if (entry.number == topic) {
            setMarkdown("# " + entry.title + "\n\n" + entry.text);
            return;
        }
    }
    setPlainText(QString("The help file %1 has no topic %2.").arg(helpFile_).arg(topic));
}

} // namespace quarnasc
