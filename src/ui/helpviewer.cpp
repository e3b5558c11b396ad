// Help file parsing and the viewer window: its history of topics, its find field and its keys.
#include "ui/helpviewer.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QShortcut>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>

namespace quarnasc {

// Works line by line: a header opens a topic, and the lines after it are added to that topic.
// Repeated numbers stay as separate entries, of which showCurrent() shows the first.
QList<HelpTopic> parseHelpFile(const QString& text) {
    // The title may be empty but the number must be digits: "@topic 12 Colours" gives 12 and
    // "Colours", while "@topic x" is taken as plain text.
    static const QRegularExpression header(R"(^@topic\s+(\d+)\s*(.*)$)");
    QList<HelpTopic> topics;
    for (const QString& line : text.split('\n')) {
        // The match alone sees the trimmed line, so an indented header counts too; topic text
        // keeps its indentation, which has meaning in Markdown.
        const auto match = header.match(line.trimmed());
        if (match.hasMatch()) {
            topics.append({match.captured(1).toInt(), match.captured(2).trimmed(), QString()});
        } else if (!topics.isEmpty()) {
            topics.last().text += line + '\n';
        }
    }
    return topics;
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent) {
    setObjectName("HelpViewer");
    setWindowFlag(Qt::Window);
    setWindowTitle(tr("QuarnAsc Help"));
    resize(560, 480);
    back_ = new QToolButton(this);
    back_->setObjectName("HelpBack");
    back_->setText(tr("< Back"));
    back_->setToolTip(tr("The topic before (Alt+Left)"));
    back_->setShortcut(QKeySequence(QKeySequence::Back));
    forward_ = new QToolButton(this);
    forward_->setObjectName("HelpForward");
    forward_->setText(tr("Forward >"));
    forward_->setToolTip(tr("The topic after (Alt+Right)"));
    forward_->setShortcut(QKeySequence(QKeySequence::Forward));
    find_ = new QLineEdit(this);
    find_->setObjectName("HelpFind");
    find_->setPlaceholderText(tr("Find (Ctrl+F)"));
    find_->setClearButtonEnabled(true);
    text_ = new QTextBrowser(this);
    text_->setObjectName("HelpText");
    // The browser still emits anchorClicked but does not try to load the link itself, which would
    // replace the topic shown.
    text_->setOpenLinks(false);
    auto* tools = new QHBoxLayout;
    tools->addWidget(back_);
    tools->addWidget(forward_);
    tools->addStretch();
    tools->addWidget(find_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(text_);
    connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // For "topic:5" the scheme is "topic" and the path "5"; a link of another scheme does
        // nothing.
        if (url.scheme() == "topic") {
            openTopic(url.path().toInt());
        }
    });
    connect(back_, &QToolButton::clicked, this, &HelpViewer::back);
    connect(forward_, &QToolButton::clicked, this, &HelpViewer::forward);
    connect(find_, &QLineEdit::returnPressed, this, [this] { findNext(find_->text()); });
    const auto key = [this](const QKeySequence& keys, const std::function<void()>& action) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    key(QKeySequence(QKeySequence::Find), [this] {
        find_->setFocus();
        find_->selectAll();
    });
    key(QKeySequence(Qt::Key_Escape), [this] { close(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_W), [this] { close(); });
    showButtons();
}

QString findHelpFile(const QString& programDir) {
    const QDir dir(programDir);
    const QString beside = dir.filePath("vorle.hlp");
    // With programDir /usr/bin this gives /usr/share/quarnasc/vorle.hlp; cleanPath resolves the
    // ".." in the text, without looking at the disk.
    const QString installed = QDir::cleanPath(dir.filePath("../share/quarnasc/vorle.hlp"));
    if (!QFile::exists(beside) && QFile::exists(installed)) {
        return installed;
    }
    return beside;
}

void HelpViewer::showTopic(const QString& helpFile, int topic) {
    helpFile_ = helpFile;
    // Emptied before the file is opened, so after a failed read no topic or history of the former
    // file is left.
    topics_.clear();
    backList_.clear();
    forwardList_.clear();
    QFile file(helpFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        text_->setPlainText(
            tr("The help file %1 could not be opened: %2").arg(helpFile, file.errorString()));
    } else {
        topics_ = parseHelpFile(QString::fromUtf8(file.readAll()));
        showCurrent(topic);
    }
    showButtons();
    show();
    raise();
    activateWindow();
    text_->setFocus();
}

void HelpViewer::openTopic(int topic) {
    // Must come before showCurrent(), which overwrites current_. From topic 1, links to 5 and then
    // 7 leave 1, 5 on the Back list with 7 shown.
    backList_.append(current_);
    forwardList_.clear();
    showCurrent(topic);
    showButtons();
}

void HelpViewer::back() {
    if (backList_.isEmpty()) {
        return;
    }
    // The nearest topic ahead stays at the front, where forward() takes it: going back from 7 to 5
    // and then to 1 makes this list 5, 7.
    forwardList_.prepend(current_);
    showCurrent(backList_.takeLast());
    showButtons();
}

void HelpViewer::forward() {
    if (forwardList_.isEmpty()) {
        return;
    }
    backList_.append(current_);
    showCurrent(forwardList_.takeFirst());
    showButtons();
}

bool HelpViewer::findNext(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    // Searches from the cursor and selects the match, so the next call goes on from there.
    if (text_->find(text)) {
        return true;
    }
    // Past the last match: again from the top.
    QTextCursor top = text_->textCursor();
    top.movePosition(QTextCursor::Start);
    // textCursor() gave a copy, so the move has no effect on the browser until it is set. If the
    // second search fails too, the cursor stays at the top.
    text_->setTextCursor(top);
    return text_->find(text);
}

QString HelpViewer::toPlainText() const {
    return text_->toPlainText();
}

void HelpViewer::showButtons() {
    back_->setEnabled(!backList_.isEmpty());
    forward_->setEnabled(!forwardList_.isEmpty());
}

void HelpViewer::showCurrent(int topic) {
    // Set even when the topic is missing, so that Back and Forward keep its place in the history.
    current_ = topic;
    for (const HelpTopic& entry : topics_) {
        if (entry.number == topic) {
            text_->setMarkdown("# " + entry.title + "\n\n" + entry.text);
            setWindowTitle(tr("QuarnAsc Help: ") + entry.title);
            return;
        }
    }
    setWindowTitle(tr("QuarnAsc Help"));
    text_->setPlainText(tr("The help file %1 has no topic %2.").arg(helpFile_).arg(topic));
}

} // namespace quarnasc
