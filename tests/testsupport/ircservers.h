// Real IRC servers on the loopback for the tests that send art, and a raw client in the channel
// that records what arrives. ngircd listens without TLS and no delay of its own; InspIRCd listens
// twice: on a plain port with its usual flood rules (10 lines of penalty, one line a second, an
// "Excess Flood" kill past them), and over TLS with a self-signed certificate made for the run
// and generous limits.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <functional>
#include <memory>

namespace quarnasc {

// Runs the event loop until done() holds or ms have passed; says whether it holds. The loop
// sleeps until an event comes (a tick every 10 ms at the latest), so that a wait of minutes on a
// server's clock leaves the processor to the builds beside it.
inline bool waitUntil(const std::function<bool()>& done, int ms) {
    QDeadlineTimer deadline(ms);
    QTimer tick;
    tick.start(10);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

class LoopbackIrc {
  public:
    quint16 ngircdPort = 0;
    quint16 floodPort = 0; // InspIRCd, plain, flood rules
    quint16 tlsPort = 0;   // InspIRCd, TLS, self-signed
    quint16 passwordPort = 0; // InspIRCd, plain, the server password ServerPassword
    static constexpr const char* ServerPassword = "art-secret";
    // ngircd's operator "op" (who may KILL a client).
    static constexpr const char* OperatorPassword = "op-secret";
    // The SHA-256 fingerprint of the TLS port's certificate, as the sender shows it.
    QByteArray fingerprint;

    ~LoopbackIrc() {
        // Killed outright: they keep nothing, and InspIRCd may dump core on its way out of a
        // SIGTERM.
        for (auto& server : servers_) {
            server->kill();
            server->waitForFinished(3000);
        }
    }

    // Starts both servers and waits until they take connections; the reason when they cannot.
    QString start() {
        if (!dir_.isValid()) {
            return "no temporary folder";
        }
        const QString ngircd = program("ngircd");
        const QString inspircd = program("inspircd");
        const QString openssl = program("openssl");
        if (ngircd.isEmpty() || inspircd.isEmpty() || openssl.isEmpty()) {
            return "ngircd, inspircd and openssl are needed (scripts/setup.sh installs them)";
        }
        ngircdPort = freePort();
        floodPort = freePort();
        tlsPort = freePort();
        passwordPort = freePort();
        if (!makeCertificate(openssl)) {
            return "openssl could not make a certificate";
        }
        write("ngircd.conf", QString("[Global]\nName = irc.ngircd.test\nInfo = test\n"
                                     "Listen = 127.0.0.1\nPorts = %1\nMotdPhrase = test\n"
                                     "[Limits]\nMaxNickLength = 30\nMaxPenaltyTime = 0\n"
                                     "[Options]\nDNS = no\nIdent = no\nPAM = no\n"
                                     "[Operator]\nName = op\nPassword = %2\n")
                                 .arg(ngircdPort)
                                 .arg(OperatorPassword));
        write("motd.txt", "test\n");
        write("inspircd.conf", inspircdConfig());
        launch(ngircd, {"-n", "-f", path("ngircd.conf")});
        QStringList inspArgs = {"--nofork", "--config=" + path("inspircd.conf")};
        if (geteuid() == 0) {
            inspArgs << "--runasroot"; // it refuses root otherwise; the tests may run as root
        }
        launch(inspircd, inspArgs);
        for (quint16 port : {ngircdPort, floodPort, tlsPort, passwordPort}) {
            if (!waitUntil([port] { return takesConnections(port); }, 15000)) {
                return QString("no server took connections on port %1: %2")
                    .arg(port)
                    .arg(QString::fromLocal8Bit(servers_.back()->readAll().right(2000)));
            }
        }
        return {};
    }

  private:
    static QString program(const QString& name) {
        QString found = QStandardPaths::findExecutable(name);
        if (found.isEmpty()) {
            found = QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"});
        }
        return found;
    }

    static quint16 freePort() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    static bool takesConnections(quint16 port) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(200);
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    void write(const QString& name, const QString& text) const {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
            qFatal("cannot write %s", qPrintable(path(name)));
        }
    }

    bool makeCertificate(const QString& openssl) {
        QProcess make;
        make.start(openssl, {"req", "-x509", "-newkey", "ec", "-pkeyopt",
                             "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", path("key.pem"),
                             "-out", path("cert.pem"), "-days", "2", "-subj", "/CN=localhost"});
        if (!make.waitForFinished(20000) || make.exitCode() != 0) {
            return false;
        }
        const auto certificates = QSslCertificate::fromPath(path("cert.pem"));
        if (certificates.isEmpty()) {
            return false;
        }
        fingerprint = certificates.front().digest(QCryptographicHash::Sha256).toHex(':').toUpper();
        return true;
    }

    QString inspircdConfig() const {
        return QString(R"(<server name="irc.inspircd.test" description="test" network="Test">
<admin name="test" nick="test" email="test@localhost">
<bind address="127.0.0.1" port="%1" type="clients">
<bind address="127.0.0.1" port="%2" type="clients" ssl="tls">
<bind address="127.0.0.1" port="%7" type="clients">
<module name="ssl_gnutls">
<sslprofile name="tls" provider="gnutls" certfile="%3" keyfile="%4" dhfile="" hash="sha256" requestclientcert="no">
<module name="cap">
<module name="ircv3">
<module name="ircv3_echomessage">
<connect name="flood" allow="127.0.0.1" port="%1" timeout="60" threshold="10" commandrate="1000" fakelag="no" pingfreq="120" hardsendq="1M" softsendq="10240" recvq="10K" localmax="50" globalmax="50" resolvehostnames="no" useident="no">
<connect name="generous" allow="127.0.0.1" port="%2" timeout="60" threshold="1000" commandrate="100000" fakelag="no" pingfreq="120" hardsendq="1M" softsendq="1M" recvq="1M" localmax="50" globalmax="50" resolvehostnames="no" useident="no">
<connect name="password" allow="127.0.0.1" port="%7" password="%8" timeout="60" threshold="1000" commandrate="100000" fakelag="no" pingfreq="120" hardsendq="1M" softsendq="1M" recvq="1M" localmax="50" globalmax="50" resolvehostnames="no" useident="no">
<pid file="%5">
<dns server="127.0.0.1" timeout="1">
<options>
<security>
<performance>
<files motd="%6">
<channels users="20" opers="60">
<limits maxnick="30" maxchan="50">
)")
            .arg(floodPort)
            .arg(tlsPort)
            .arg(path("cert.pem"), path("key.pem"), path("inspircd.pid"), path("motd.txt"))
            .arg(passwordPort)
            .arg(ServerPassword);
    }

    void launch(const QString& program, const QStringList& arguments) {
        auto server = std::make_unique<QProcess>();
        server->setProcessChannelMode(QProcess::MergedChannels);
        server->start(program, arguments);
        servers_.push_back(std::move(server));
    }

    QTemporaryDir dir_;
    std::vector<std::unique_ptr<QProcess>> servers_;
};

// A plain client in a channel: registers as nick, joins, and keeps the text of every PRIVMSG to
// the channel, as the bytes that arrived.
class ChannelRecorder {
  public:
    QList<QByteArray> texts;

    // Connects to port and joins channel; whether it is in the channel.
    bool join(quint16 port, const QByteArray& nick, const QByteArray& channel) {
        channel_ = channel;
        QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { read(); });
        socket_.connectToHost(QHostAddress::LocalHost, port);
        if (!socket_.waitForConnected(5000)) {
            return false;
        }
        socket_.write("NICK " + nick + "\r\nUSER " + nick + " 0 * :recorder\r\n");
        if (!waitUntil([this] { return registered_; }, 10000)) {
            return false;
        }
        socket_.write("JOIN " + channel + "\r\n");
        return waitUntil([this] { return joined_; }, 10000);
    }

    // Writes a raw line (a MODE, say) and waits until the server has answered what came before.
    bool send(const QByteArray& line) {
        const QByteArray token = "sync" + QByteArray::number(++syncs_);
        socket_.write(line + "\r\nPING :" + token + "\r\n");
        return waitUntil([this, token] { return lastPong_ == token; }, 10000);
    }

  private:
    void read() {
        received_ += socket_.readAll();
        qsizetype end;
        while ((end = received_.indexOf("\r\n")) >= 0) {
            const QByteArray line = received_.left(end);
            received_.remove(0, end + 2);
            const QList<QByteArray> words = line.split(' ');
            if (line.startsWith("PING ")) {
                socket_.write("PONG " + line.mid(5) + "\r\n");
            } else if (words.size() > 1 && words[1] == "001") {
                registered_ = true;
            } else if (words.size() > 1 && words[1] == "366") {
                joined_ = true;
            } else if (words.size() > 1 && words[1] == "PONG") {
                lastPong_ = words.back().startsWith(':') ? words.back().mid(1) : words.back();
            } else if (words.size() > 3 && words[1] == "PRIVMSG" && words[2] == channel_) {
                const QByteArray head = words[0] + ' ' + words[1] + ' ' + words[2] + " :";
                texts << line.mid(head.size());
            }
        }
    }

    QTcpSocket socket_;
    QByteArray channel_;
    QByteArray received_;
    QByteArray lastPong_;
    int syncs_ = 0;
    bool registered_ = false;
    bool joined_ = false;
};

} // namespace quarnasc
