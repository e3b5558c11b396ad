#include "net/ircconnection.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QSslCertificate>

namespace quarnasc {
namespace {

// A server that says nothing for this long while it is waited for has gone.
constexpr int SilenceMs = 90 * 1000;
// A line from the server longer than this is no IRC (512 bytes, 8191 more with IRCv3 tags).
constexpr qsizetype LongestServerLine = 16 * 1024;
// What may wait to be written to the server.
constexpr qint64 MostUnwritten = 1024 * 1024;

PacedQueue::TimePoint now() {
    return PacedQueue::Clock::now();
}

} // namespace

std::optional<std::pair<QString, std::optional<quint16>>> serverNamed(const QString& text) {
    QString host = text.trimmed();
    std::optional<quint16> port;
    qsizetype colon = -1;
    if (host.startsWith('[')) {
        const qsizetype close = host.indexOf(']');
        if (close < 0) {
            return std::nullopt;
        }
        colon = close + 1 < host.size() ? close + 1 : -1;
        if (colon >= 0 && host[colon] != ':') {
            return std::nullopt;
        }
    } else if (host.count(':') == 1) {
        colon = host.indexOf(':');
    }
    if (colon >= 0) {
        bool ok = false;
        const uint number = host.mid(colon + 1).toUInt(&ok);
        if (!ok || number == 0 || number > 65535) {
            return std::nullopt;
        }
        port = static_cast<quint16>(number);
        host.truncate(colon);
    }
    if (host.startsWith('[') && host.endsWith(']')) {
        host = host.mid(1, host.size() - 2);
    }
    if (refusal(IrcField::Server, host.toStdString())) {
        return std::nullopt;
    }
    return std::make_pair(host, port);
}

QString certificateFingerprint(const QSslCertificate& certificate) {
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex(':')).toUpper();
}

IrcConnection::IrcConnection(IrcServer server, Delivery delivery, QObject* parent)
    : QObject(parent), server_(std::move(server)), session_(std::move(delivery)) {
    paceTimer_.setSingleShot(true);
    silenceTimer_.setSingleShot(true);
    silenceTimer_.setInterval(SilenceMs);
    connect(&paceTimer_, &QTimer::timeout, this, &IrcConnection::pollRows);
    connect(&silenceTimer_, &QTimer::timeout, this, [this] {
        const std::string silence =
            "the server has not answered for " + std::to_string(SilenceMs / 1000) + " s";
        opened_ ? session_.connectionLost(silence) : session_.couldNotConnect(silence);
        socket_.abort();
        finish();
    });
    connect(&socket_, &QSslSocket::connected, this, [this] {
        opened_ = true;
        if (!server_.tls) {
            connected();
        }
    });
    connect(&socket_, &QSslSocket::encrypted, this, &IrcConnection::connected);
    connect(&socket_, &QSslSocket::sslErrors, this, &IrcConnection::certificateRefused);
    connect(&socket_, &QSslSocket::readyRead, this, &IrcConnection::readLines);
    // Queued: a close can come from within a write while the lines read are being handled.
    connect(&socket_, &QSslSocket::disconnected, this, &IrcConnection::disconnected,
            Qt::QueuedConnection);
    connect(
        &socket_, &QSslSocket::errorOccurred, this,
        [this](QAbstractSocket::SocketError) {
            if (socket_.state() != QAbstractSocket::ConnectedState) {
                disconnected();
            }
        },
        Qt::QueuedConnection);
}

void IrcConnection::start() {
    silenceTimer_.start();
    if (server_.tls) {
        socket_.setPeerVerifyMode(QSslSocket::VerifyPeer);
        socket_.connectToHostEncrypted(server_.host, server_.port);
    } else {
        socket_.connectToHost(server_.host, server_.port);
    }
}

void IrcConnection::cancel() {
    if (finished_) {
        return;
    }
    session_.connectionLost("cancelled");
    if (socket_.state() == QAbstractSocket::ConnectedState &&
        (!server_.tls || socket_.isEncrypted())) {
        socket_.write(QByteArray::fromStdString(quitLine("cancelled")));
        socket_.flush(); // the program may be closing: out now, as far as it goes
        socket_.disconnectFromHost();
    } else {
        socket_.abort();
    }
    finish();
}

std::chrono::milliseconds IrcConnection::timeLeft() const {
    return session_.timeLeft(now());
}

void IrcConnection::connected() {
    write(session_.start());
    pollRows(); // the deadline of being let in runs from here
}

void IrcConnection::certificateRefused(const QList<QSslError>& errors) {
    const QSslCertificate certificate = socket_.peerCertificate();
    const QString fingerprint = certificateFingerprint(certificate);
    if (!certificate.isNull() && !server_.acceptedFingerprint.isEmpty() &&
        fingerprint.compare(server_.acceptedFingerprint, Qt::CaseInsensitive) == 0) {
        // Only these errors, for this certificate: the one the user accepted.
        socket_.ignoreSslErrors(errors);
        return;
    }
    unverifiedFingerprint_ = fingerprint;
    certificateErrors_.clear();
    for (const QSslError& error : errors) {
        certificateErrors_ << error.errorString();
    }
    session_.connectionLost(
        "the server's certificate does not verify: " + certificateErrors_.join("; ").toStdString() +
        (certificate.isNull() ? std::string() : "; SHA-256 " + fingerprint.toStdString()));
    socket_.abort();
    finish();
}

void IrcConnection::readLines() {
    received_ += socket_.readAll();
    silenceTimer_.start();
    qsizetype start = 0;
    for (qsizetype end; !finished_ && (end = received_.indexOf('\n', start)) >= 0;
         start = end + 1) {
        qsizetype length = end - start;
        if (length > 0 && received_[end - 1] == '\r') {
            --length;
        }
        const auto before = std::make_pair(session_.rowsSent(), session_.rowsAccepted());
        write(session_.receive(
            std::string_view(received_.constData() + start, static_cast<std::size_t>(length))));
        if (before != std::make_pair(session_.rowsSent(), session_.rowsAccepted())) {
            emit progressed();
        }
    }
    received_.remove(0, start);
    if (received_.size() > LongestServerLine) {
        session_.connectionLost("the server sent a line of more than 16 KiB");
        socket_.abort();
        finish();
        return;
    }
    pollRows();
}

void IrcConnection::pollRows() {
    if (finished_) {
        return;
    }
    const auto at = now();
    const std::size_t before = session_.rowsSent();
    write(session_.poll(at));
    if (session_.rowsSent() != before) {
        emit progressed();
    }
    // Woken for the next line at the pace, or at the deadline of the phase under way at the
    // latest, whatever the server sends meanwhile.
    std::optional<PacedQueue::TimePoint> wake = session_.deadline();
    if (session_.hasLinesToWrite()) {
        const auto next = session_.nextTime(at);
        wake = wake ? std::min(*wake, next) : next;
    }
    if (wake) {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*wake - at);
        paceTimer_.start(static_cast<int>(std::max<long long>(wait.count(), 0)));
    }
}

void IrcConnection::write(const std::string& lines) {
    if (!lines.empty() && !finished_) {
        socket_.write(lines.data(), static_cast<qint64>(lines.size()));
        silenceTimer_.start(); // an answer is due within the silence from the last line written
        if (socket_.bytesToWrite() > MostUnwritten) {
            // A server that does not read what it asks for would grow this without bound.
            session_.giveUp("the server does not read what the client writes (more than 1 MiB "
                            "waiting)");
            socket_.abort();
            finish();
            return;
        }
    }
    const auto state = session_.state();
    if ((state == IrcSession::State::Done || state == IrcSession::State::Stopped) && !leaving_) {
        // PART and QUIT are written; the server closes the link, or we do once they are out.
        leaving_ = true;
        paceTimer_.stop();
        socket_.disconnectFromHost();
    }
}

void IrcConnection::disconnected() {
    if (finished_) {
        return;
    }
    received_.append('\n'); // a last line without its line end still counts
    readLines();
    const std::string reason = socket_.error() == QAbstractSocket::UnknownSocketError
                                   ? "the server closed the connection"
                                   : socket_.errorString().toStdString();
    // A connection that was never made did not close: say so (a wrong port, a server down).
    opened_ ? session_.connectionLost(reason) : session_.couldNotConnect(reason);
    finish();
}

void IrcConnection::finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    paceTimer_.stop();
    silenceTimer_.stop();
    emit finished();
}

} // namespace quarnasc

// The meta-object code compiled here, with the Qt Network headers this file has read already.
#include "moc_ircconnection.cpp"
