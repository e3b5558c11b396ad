// One delivery of art over a socket: the protocol's conversation (IrcSession) driven by a TCP or
// TLS connection and a timer for the pace. TLS is verified against the system's certificates; a
// certificate that does not verify is used only when its SHA-256 fingerprint is the one the user
// accepted for this server. Nothing is written before the connection is encrypted when TLS is on.
#pragma once

#include "irc/session.h"

#include <QObject>
#include <QSslSocket>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>

namespace quarnasc {

struct IrcServer {
    QString host;
    quint16 port = 6697;
    bool tls = true;
    // The SHA-256 fingerprint (hex pairs with colons) of a certificate the user accepted
    // although it does not verify; empty for none.
    QString acceptedFingerprint;

    // "host:port", the key under which an accepted fingerprint is remembered.
    QString key() const { return host + ':' + QString::number(port); }
};

// "irc.example.net", "irc.example.net:6697" or "[::1]:6697": the host and, when given, the port.
// Nothing when the port is not a number from 1 to 65535 or the host is refused.
std::optional<std::pair<QString, std::optional<quint16>>> serverNamed(const QString& text);

class IrcConnection : public QObject {
    Q_OBJECT

  public:
    IrcConnection(IrcServer server, Delivery delivery, QObject* parent = nullptr);

    // Connects and runs the delivery; finished() tells when it has ended.
    void start();
    // Ends the delivery: QUIT when connected, then the connection closed.
    void cancel();

    const IrcSession& session() const { return session_; }
    bool finishedDelivery() const { return finished_; }
    // The time the rows not yet written take at the pace.
    std::chrono::milliseconds timeLeft() const;
    // When the certificate did not verify: its SHA-256 fingerprint and the reasons, for the user
    // to judge; empty otherwise.
    const QString& unverifiedFingerprint() const { return unverifiedFingerprint_; }
    const QStringList& certificateErrors() const { return certificateErrors_; }

  signals:
    // More rows were written or taken.
    void progressed();
    // The delivery ended: every row taken, or stopped (session().stop() says why).
    void finished();

  private:
    void connected();
    void readLines();
    void pollRows();
    void write(const std::string& lines);
    void certificateRefused(const QList<QSslError>& errors);
    void disconnected();
    void finish();

    IrcServer server_;
    IrcSession session_;
    QSslSocket socket_;
    QTimer paceTimer_;
    QTimer silenceTimer_;
    QByteArray received_;
    QString unverifiedFingerprint_;
    QStringList certificateErrors_;
    bool finished_ = false;
    bool opened_ = false; // the connection was made (before TLS)
    bool leaving_ = false;
};

// A certificate's SHA-256 fingerprint as shown to the user: upper-case hex pairs with colons.
QString certificateFingerprint(const QSslCertificate& certificate);

} // namespace quarnasc
