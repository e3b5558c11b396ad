// The sender against a server that misbehaves, written here on the loopback: numerics for ever
// and never a welcome, a PING flood, every row echoed twice, a PING token carrying a command.
// Each delivery must end within its deadline and say why, and write nothing the server asked
// for beyond what IRC allows.
#include "ircservers.h"
#include "net/ircconnection.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace quarnasc;
using namespace std::chrono_literals;

namespace {

// One client at a time; answer is told each line the client writes (without its line end) and
// may write back; flood, when set, is written again and again while the client is connected.
class HostileServer {
  public:
    std::function<void(HostileServer&, const QByteArray& line)> answer;
    QByteArray flood;
    QList<QByteArray> lines; // what the client wrote

    quint16 listen() {
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            client_ = server_.nextPendingConnection();
            QObject::connect(client_, &QTcpSocket::readyRead, [this] { read(); });
            if (!flood.isEmpty()) {
                floodTimer_.start(1);
            }
        });
        QObject::connect(&floodTimer_, &QTimer::timeout, [this] {
            if (client_ != nullptr && client_->state() == QAbstractSocket::ConnectedState &&
                client_->bytesToWrite() < 4 * 1024 * 1024) {
                write(flood.repeated(100));
            }
        });
        server_.listen(QHostAddress::LocalHost, 0);
        return server_.serverPort();
    }
    void write(const QByteArray& text) {
        if (client_ != nullptr) {
            client_->write(text);
        }
    }
    bool wrote(const QByteArray& start) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const QByteArray& line) { return line.startsWith(start); });
    }

  private:
    void read() {
        received_ += client_->readAll();
        qsizetype end;
        while ((end = received_.indexOf('\n')) >= 0) {
            QByteArray line = received_.left(end);
            received_.remove(0, end + 1);
            if (line.endsWith('\r')) {
                line.chop(1);
            }
            lines << line;
            if (answer) {
                answer(*this, line);
            }
        }
    }

    QTcpServer server_;
    QTcpSocket* client_ = nullptr;
    QTimer floodTimer_;
    QByteArray received_;
};

// Lets the client in and into its channel: 001 after USER, its own JOIN echoed; with echo, the
// echo-message capability acknowledged.
void welcome(HostileServer& server, const QByteArray& line, bool echo = false) {
    if (line.startsWith("CAP REQ") && echo) {
        server.write(":srv CAP * ACK :echo-message\r\n");
    } else if (line.startsWith("USER")) {
        server.write(":srv 001 artist :Welcome\r\n");
    } else if (line.startsWith("JOIN")) {
        server.write(":artist!~artist@127.0.0.1 JOIN #art\r\n");
    }
}

Delivery delivery(std::vector<std::string> rows) {
    Delivery made;
    made.nick = "artist";
    made.user = "artist";
    made.channel = "#art";
    made.rows = std::move(rows);
    made.pace = Pace::ownServer();
    made.deadlines = Deadlines{1s, 1s, 1s};
    return made;
}

// Runs the delivery to its end against port; false when it did not end within ms.
bool deliver(IrcConnection& connection, int ms) {
    connection.start();
    return waitUntil([&connection] { return connection.finishedDelivery(); }, ms);
}

QString stopOf(const IrcConnection& connection) {
    const auto& stop = connection.session().stop();
    return stop ? QString::fromStdString(stop->describe()) : QString("(no stop)");
}

} // namespace

class TestHostileServer : public QObject {
    Q_OBJECT

  private slots:
    // Numerics for ever, never the welcome: the deadline of being let in ends it, though the
    // server never falls silent. Regression: the silence timer restarted at every byte.
    void numericsForEverAndNoWelcome() {
        HostileServer server;
        server.flood = ":srv 372 artist :- a message of the day that never ends\r\n";
        const quint16 port = server.listen();
        IrcConnection connection(IrcServer{"127.0.0.1", port, false, {}}, delivery({"row"}));
        QVERIFY(deliver(connection, 10000));
        QVERIFY2(stopOf(connection).contains("did not let the client in"),
                 qPrintable(stopOf(connection)));
        QVERIFY(!connection.session().mayResume());
    }

    // A PING flood: ten PONGs in ten seconds at most, then the delivery stops in its own words
    // instead of queueing PONGs without bound. Regression: 589 MiB after 40 s, "silence" blamed.
    void aPingFlood() {
        HostileServer server;
        server.answer = [](HostileServer& s, const QByteArray& line) { welcome(s, line); };
        server.flood = "PING :flood\r\n";
        const quint16 port = server.listen();
        IrcConnection connection(IrcServer{"127.0.0.1", port, false, {}},
                                 delivery(std::vector<std::string>(50, "row")));
        QVERIFY(deliver(connection, 10000));
        QVERIFY2(stopOf(connection).contains("a PING flood"), qPrintable(stopOf(connection)));
        const auto pongs = std::count_if(server.lines.begin(), server.lines.end(),
                                         [](const QByteArray& line) { return line.startsWith("PONG"); });
        QVERIFY2(pongs <= 10, qPrintable(QString::number(pongs)));
    }

    // Every row echoed twice, the last two never: only the rows echoed in order count as
    // confirmed, and after the closed link the rest starts at the first row not echoed.
    // Regression: the doubled echoes confirmed rows the server never read.
    void everyRowEchoedTwice() {
        HostileServer server;
        server.answer = [](HostileServer& s, const QByteArray& line) {
            welcome(s, line, true);
            if (line.startsWith("PRIVMSG #art :one") || line.startsWith("PRIVMSG #art :two")) {
                const QByteArray echo = ":artist!~artist@127.0.0.1 " + line + "\r\n";
                s.write(echo + echo);
            }
            if (line.startsWith("PRIVMSG #art :four")) {
                s.write("ERROR :Closing link: (artist@127.0.0.1) [Excess Flood]\r\n");
            }
        };
        const quint16 port = server.listen();
        IrcConnection connection(IrcServer{"127.0.0.1", port, false, {}},
                                 delivery({"one", "two", "three", "four"}));
        QVERIFY(deliver(connection, 10000));
        QVERIFY(connection.session().echoes());
        QCOMPARE(connection.session().rowsAccepted(), std::size_t{2});
        QCOMPARE(connection.session().resumeRow(), std::size_t{2});
    }

    // A PING whose token carries a CR and a command: the PONG carries the token up to the CR,
    // and the command is never written. Regression: the token went back as it came.
    void aPingTokenCarryingACommand() {
        HostileServer server;
        server.answer = [](HostileServer& s, const QByteArray& line) {
            welcome(s, line);
            if (line.startsWith("JOIN")) {
                s.write("PING :tok\rPRIVMSG #x :injected\r\n");
            }
            if (line.startsWith("PING :")) {
                s.write(":srv PONG srv :" + line.mid(6) + "\r\n"); // the check's answer
            }
        };
        const quint16 port = server.listen();
        IrcConnection connection(IrcServer{"127.0.0.1", port, false, {}}, delivery({"row"}));
        QVERIFY(deliver(connection, 10000));
        QCOMPARE(connection.session().state(), IrcSession::State::Done);
        QVERIFY(server.wrote("PONG :tok"));
        QVERIFY(!server.wrote("PRIVMSG #x"));
        for (const QByteArray& line : server.lines) {
            QVERIFY2(!line.contains('\r'), line.constData());
        }
    }
};

QTEST_GUILESS_MAIN(TestHostileServer)
#include "tst_hostileserver.moc"
