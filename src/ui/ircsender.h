// The window's side of Send to IRC: the dialog, the delivery running beside the editing (the
// window stays usable), its progress with Cancel, and what the user is told and offered when it
// ends: a certificate to accept, rows over the server's budget to send anyway, or the rest of the
// rows to send after a stop.
#pragma once

#include "irc/session.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QProgressDialog;
class QWidget;

namespace quarnasc {

class IrcConnection;
struct IrcServer;

class IrcSender : public QObject {
    Q_OBJECT

  public:
    explicit IrcSender(QWidget* window);
    ~IrcSender() override;

    // Asks where rows go and sends them. While a delivery runs, shows its progress instead.
    void send(std::vector<std::string> rows);
    bool sending() const;
    // Before the window closes: while a delivery runs, asks whether to stop it, and stops it
    // (QUIT written) when the user says so; false when the user keeps it going.
    bool mayStop();

  signals:
    // A line for the status bar.
    void told(const QString& text);
    // The exact budget of a row, from the server's echo of the own JOIN.
    void budgetKnown(std::size_t budget);
    // A delivery ended, every row taken or not.
    void ended(bool delivered);

  private:
    void start();
    void showProgress();
    void finished();
    // Offers what can follow a stop; true when the user chose to send again.
    bool offerAfterStop(const IrcSession& session);
    // The box after a stop that leaves rows to send: what was confirmed, and the row the rest
    // starts from (the session's choice, which the user may change); nothing on Close.
    std::optional<std::size_t> chooseResumeRow(const QString& text, const IrcSession& session);

    QWidget* window_;
    std::unique_ptr<IrcServer> server_;
    Delivery delivery_;
    std::unique_ptr<IrcConnection> connection_;
    QPointer<QProgressDialog> progress_;
    bool cancelled_ = false;
    bool budgetTold_ = false;
};

} // namespace quarnasc
