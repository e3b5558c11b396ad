// Art sent to real IRC servers on the loopback (ngircd, and InspIRCd with its flood rules and TLS),
// with a plain client in the channel recording what arrives. The paced deliveries take real
// seconds (a hundred rows at a line a second): they run as a test of their own, which the test
// script starts beside the sanitizer build (QUARNASC_IRC_TESTS=paced); the rest take a second.
#include "codetext/drawingreader.h"
#include "irc/artrows.h"
#include "net/ircconnection.h"

#include "convertexecutable.h"
#include "ircservers.h"

#include <QtTest>

using namespace quarnasc;

namespace {

// Sixty rows as an artist draws them: colours, bold and underline, block characters (UTF-8), and
// blank rows among them.
std::vector<std::string> sixtyRows() {
    std::string text;
    for (int row = 0; row < 60; ++row) {
        if (row % 9 == 4) {
            text += "\r\n";
            continue;
        }
        text += "\x03" + std::to_string(row % 16) + "," + std::to_string((row + 5) % 16);
        text += "row " + std::to_string(row) + " \xE2\x96\x88\xE2\x96\x93\xE2\x96\x91 \x02" "bold" "\x1F"
                " under \x03" "4,1" + std::string(static_cast<std::size_t>(row), '#') + "\r\n";
    }
    const Grid grid = readDrawing(text);
    return artRows(grid, grid.columns(), ClientTheme::Light);
}

std::vector<std::string> numberedRows(int count) {
    std::vector<std::string> rows;
    for (int row = 0; row < count; ++row) {
        rows.push_back("\x03" "4,1row " + std::to_string(row));
    }
    return rows;
}

Delivery deliveryOf(std::vector<std::string> rows, const char* nick, const char* channel,
                    Pace pace) {
    Delivery delivery;
    delivery.nick = nick;
    delivery.user = nick;
    delivery.channel = channel;
    delivery.rows = std::move(rows);
    delivery.pace = pace;
    return delivery;
}

// What the channel gets of rows: each as it was, with the reset code that keeps a trailing space
// (a blank row is a space and the code).
QList<QByteArray> asDelivered(const std::vector<std::string>& rows) {
    QList<QByteArray> texts;
    for (const std::string& row : rows) {
        QByteArray text = row.empty() ? QByteArray(" ") : QByteArray::fromStdString(row);
        if (text.endsWith(' ')) {
            text.append('\x0F');
        }
        texts << text;
    }
    return texts;
}

IrcServer plain(quint16 port) { return IrcServer{"127.0.0.1", port, false, {}}; }

// Runs connection until it finishes (within ms).
bool deliver(IrcConnection& connection, int ms = 30000) {
    connection.start();
    return waitUntil([&connection] { return connection.finishedDelivery(); }, ms);
}

} // namespace

class TestIrcServers : public QObject {
    Q_OBJECT

    LoopbackIrc servers_;
    ChannelRecorder convertChannel_;
    bool convertJoined_ = false;

  private slots:
    void initTestCase() {
        const QString error = servers_.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void init() {
        const bool paced = qgetenv("QUARNASC_IRC_TESTS") == "paced";
        const bool pacedFunction = QByteArray(QTest::currentTestFunction()).startsWith("paced");
        if (paced != pacedFunction) {
            QSKIP(paced ? "not paced: in the other run" : "paced: run on its own by the test script");
        }
    }

    // Every row of a sixty-row drawing arrives byte for byte and in order, blank rows included,
    // on either server; the TLS one's certificate is the one accepted. ngircd echoes nothing
    // back: the last check, written on the pace's clock, tells that it took every row.
    void rowsArriveExactly_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("delayMs");
        QTest::newRow("ngircd, a line each 10 ms") << "ngircd" << 10;
        QTest::newRow("InspIRCd over TLS, certificate accepted, no delay") << "inspircd-tls" << 0;
    }
    void rowsArriveExactly() {
        QFETCH(QString, server);
        QFETCH(int, delayMs);
        const bool tls = server == "inspircd-tls";
        ChannelRecorder recorder;
        QVERIFY(recorder.join(tls ? servers_.floodPort : servers_.ngircdPort, "rec", "#exact"));
        const std::vector<std::string> rows = sixtyRows();
        QCOMPARE(rows.size(), std::size_t{60});
        // Blank rows go painted to the width: codes and spaces only.
        QVERIFY(std::count_if(rows.begin(), rows.end(), [](const std::string& row) {
                    return row.find_first_not_of(std::string_view("\x03\x0F 0123456789,")) ==
                           std::string::npos;
                }) >= 6);

        IrcServer target = plain(servers_.ngircdPort);
        if (tls) {
            target = IrcServer{"localhost", servers_.tlsPort, true, servers_.fingerprint};
        }
        IrcConnection connection(target, deliveryOf(rows, "artist", "#exact",
                                                    Pace::custom(std::chrono::milliseconds(delayMs))));
        QVERIFY(deliver(connection));
        QVERIFY2(connection.session().state() == IrcSession::State::Done,
                 connection.session().stop() ? connection.session().stop()->describe().c_str()
                                             : "not done");
        QCOMPARE(connection.session().rowsAccepted(), rows.size());
        QVERIFY(waitUntil([&] { return recorder.texts.size() >= 60; }, 10000));
        QCOMPARE(recorder.texts, asDelivered(rows));
    }

    // A certificate that does not verify is refused, its fingerprint kept for the user, and
    // nothing reaches the channel; another fingerprint than its own does not let it through.
    void unverifiedCertificateIsRefusedUntilAccepted() {
        ChannelRecorder recorder;
        QVERIFY(recorder.join(servers_.floodPort, "rec", "#tls"));
        for (const QString& accepted : {QString(), QString(64, 'A')}) {
            IrcConnection connection(IrcServer{"localhost", servers_.tlsPort, true, accepted},
                                     deliveryOf(numberedRows(3), "artist", "#tls",
                                                Pace::ownServer()));
            QVERIFY(deliver(connection));
            QCOMPARE(connection.session().state(), IrcSession::State::Stopped);
            QCOMPARE(connection.unverifiedFingerprint().toLatin1(), servers_.fingerprint);
            QVERIFY(!connection.certificateErrors().isEmpty());
            QCOMPARE(connection.session().rowsSent(), std::size_t{0});
        }
        QVERIFY(recorder.send("PING :flush"));
        QVERIFY(recorder.texts.isEmpty());
    }

    // A channel the sender may not speak in (moderated by the recorder, its operator) stops the
    // delivery with the server's number and text, and no row counted as taken.
    void aChannelThatRefusesRowsIsReported() {
        ChannelRecorder recorder;
        QVERIFY(recorder.join(servers_.ngircdPort, "op", "#quiet"));
        QVERIFY(recorder.send("MODE #quiet +m"));
        IrcConnection connection(plain(servers_.ngircdPort),
                                 deliveryOf(numberedRows(5), "artist", "#quiet",
                                            Pace::ownServer()));
        QVERIFY(deliver(connection));
        QCOMPARE(connection.session().state(), IrcSession::State::Stopped);
        QCOMPARE(connection.session().stop()->number, std::string("404"));
        QVERIFY(!connection.session().stop()->linkClosed);
        QCOMPARE(connection.session().rowsAccepted(), std::size_t{0});
        QVERIFY(recorder.texts.isEmpty());
    }

    // A port where no server listens is told as a connection never made, not as one that
    // closed (regression: "the connection closed (Connection refused)").
    void aWrongPortIsToldAsNoConnection() {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        IrcConnection connection(plain(port),
                                 deliveryOf(numberedRows(2), "artist", "#x", Pace::ownServer()));
        QVERIFY(deliver(connection));
        QCOMPARE(connection.session().state(), IrcSession::State::Stopped);
        QCOMPARE(connection.session().stop()->describe(),
                 std::string("could not connect to the server (Connection refused)"));
        QVERIFY(!connection.session().mayResume());
    }

    // quarnasc-convert send: the password from standard input or the environment, never an
    // argument; a certificate used once its fingerprint is given; exit 0 only when every row was
    // taken, and what stopped it told on standard error.
    void theConverterSends_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("passwordVariable");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("told");
        const QByteArray password = LoopbackIrc::ServerPassword;
        QTest::newRow("the password from standard input")
            << "password" << QStringList{"--password-stdin"} << QByteArray() << password + "\n"
            << 0 << "the server took every row (3)";
        QTest::newRow("the password from the environment")
            << "password" << QStringList{} << password << QByteArray() << 0
            << "the server took every row (3)";
        QTest::newRow("a wrong password") << "password" << QStringList{} << QByteArray("guess")
                                          << QByteArray() << 1 << "stopped: ";
        QTest::newRow("a certificate that does not verify")
            << "tls" << QStringList{} << QByteArray() << QByteArray() << 1
            << "send again with --accept-fingerprint " + QString::fromLatin1(servers_.fingerprint);
        QTest::newRow("the certificate accepted by its fingerprint")
            << "tls" << QStringList{"--accept-fingerprint", QString::fromLatin1(servers_.fingerprint)}
            << QByteArray() << QByteArray() << 0 << "the server took every row (3)";
    }
    void theConverterSends() {
        QFETCH(QString, target);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, passwordVariable);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QString, told);
        QTemporaryDir dir;
        const QString art = dir.filePath("art.txt");
        QFile file(art);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const std::string text = "\x03" "4,1one\r\n\r\n\x03" "9,2three \r\n";
        file.write(text.data(), static_cast<qint64>(text.size()));
        file.close();
        // One recorder for all the rows: each joining takes InspIRCd a second.
        ChannelRecorder& recorder = convertChannel_;
        if (!convertJoined_) {
            QVERIFY(recorder.join(servers_.floodPort, "rec", "#convert"));
            convertJoined_ = true;
        }
        recorder.texts.clear();

        const bool tls = target == "tls";
        QProcess convert;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QUARNASC_IRC_PASSWORD");
        if (!passwordVariable.isEmpty()) {
            environment.insert("QUARNASC_IRC_PASSWORD", passwordVariable);
        }
        convert.setProcessEnvironment(environment);
        const quint16 port = tls ? servers_.tlsPort : servers_.passwordPort;
        QStringList args = {"send", "--server", QString("localhost:%1").arg(port), "--nick",
                            "artist", "--channel", "#convert", "--pace", "own"};
        if (!tls) {
            args << "--no-tls";
        }
        convert.start(QStringLiteral(CONVERT_EXECUTABLE), args + options + QStringList{art});
        convert.write(input);
        convert.closeWriteChannel();
        QVERIFY(waitUntil([&] { return convert.state() == QProcess::NotRunning; }, 30000));
        const QString errors = QString::fromUtf8(convert.readAllStandardError());
        QCOMPARE(convert.exitCode(), exitCode);
        QVERIFY2(errors.contains(told), qPrintable(errors));
        QVERIFY(recorder.send("PING :flush"));
        // The rows as Save for IRC writes them: painted to the width, the blank one too.
        const Grid grid = readDrawing(text);
        const QList<QByteArray> rows = asDelivered(artRows(grid, grid.columns(), ClientTheme::Light));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(recorder.texts, exitCode == 0 ? rows : QList<QByteArray>());
    }

    // Against InspIRCd's flood rules, side by side: "Any network" sends a hundred rows without
    // being disconnected; "Own server" gets the closed link (Excess Flood) reported with the
    // last row taken, and a delivery from there at "Any network" sends the rest, so that the
    // channel has every row once, in order.
    void pacedByFloodRules() {
        ChannelRecorder hundredChannel;
        ChannelRecorder floodChannel;
        QVERIFY(hundredChannel.join(servers_.floodPort, "rec", "#hundred"));
        QVERIFY(floodChannel.join(servers_.floodPort, "rec2", "#flood"));
        const std::vector<std::string> hundred = numberedRows(100);
        const std::vector<std::string> sixty = sixtyRows();

        IrcConnection paced(plain(servers_.floodPort),
                            deliveryOf(hundred, "pacer", "#hundred", Pace::anyNetwork()));
        paced.start();
        Delivery flood = deliveryOf(sixty, "flooder", "#flood", Pace::ownServer());
        IrcConnection flooded(plain(servers_.floodPort), flood);
        QVERIFY(deliver(flooded));
        const IrcSession& stopped = flooded.session();
        QCOMPARE(stopped.state(), IrcSession::State::Stopped);
        QVERIFY(stopped.stop()->linkClosed);
        QVERIFY2(stopped.stop()->serverText.find("Excess Flood") != std::string::npos ||
                     stopped.stop()->serverText.find("RecvQ") != std::string::npos,
                 stopped.stop()->serverText.c_str());
        const std::size_t taken = stopped.rowsAccepted();
        QVERIFY(taken > 0 && taken < sixty.size());
        QVERIFY(floodChannel.send("PING :flush"));
        QCOMPARE(floodChannel.texts, asDelivered(sixty).mid(0, static_cast<qsizetype>(taken)));

        flood.firstRow = taken;
        flood.pace = Pace::anyNetwork();
        IrcConnection resumed(plain(servers_.floodPort), flood);
        QVERIFY(deliver(resumed, 120000));
        QCOMPARE(resumed.session().state(), IrcSession::State::Done);
        QVERIFY(waitUntil([&] { return floodChannel.texts.size() >= 60; }, 10000));
        QCOMPARE(floodChannel.texts, asDelivered(sixty));

        QVERIFY(waitUntil([&] { return paced.finishedDelivery(); }, 150000));
        QVERIFY2(paced.session().state() == IrcSession::State::Done,
                 paced.session().stop() ? paced.session().stop()->describe().c_str() : "");
        QVERIFY(waitUntil([&] { return hundredChannel.texts.size() >= 100; }, 10000));
        QCOMPARE(hundredChannel.texts, asDelivered(hundred));
    }
};

QTEST_GUILESS_MAIN(TestIrcServers)
#include "tst_ircservers.moc"
