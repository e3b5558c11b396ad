// The IRC protocol core without a network: inputs refused, lines written and read, the budget of
// a message, the replies that stop delivery, and the pace of the lines on a clock the test drives.
// moc, which reads no compiler's macros here, cannot parse <chrono>; it needs none of these.
#ifndef Q_MOC_RUN
#include "irc/pacing.h"
#include "irc/protocol.h"
#include "irc/session.h"
#endif

#include <QtTest>

using namespace quarnasc;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(quarnasc::IrcField)

namespace {

Delivery threeRows(Pace pace = Pace::ownServer()) {
    Delivery delivery;
    delivery.nick = "art";
    delivery.user = "art";
    delivery.channel = "#art";
    delivery.rows = {"\x03" "4,1 x", "", "\x03" "9,1y"};
    delivery.pace = pace;
    return delivery;
}

// Registers and joins as the server "srv" would take it, the prefix art!~art@host.example.
void joined(IrcSession& session) {
    session.start();
    session.receive(":srv 001 art :Welcome");
    session.receive(":art!~art@host.example JOIN #art");
}

} // namespace

class TestIrc : public QObject {
    Q_OBJECT

  private slots:
    // Bad inputs are refused with a clear message before they reach a command; a value that
    // passes can neither end the command nor add one.
    void inputs_data() {
        QTest::addColumn<IrcField>("field");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("refused"); // a part of the message; empty: accepted
        const auto row = [](const char* name, IrcField field, QByteArray value, QString refused) {
            QTest::newRow(name) << field << value << refused;
        };
        row("a plain nick", IrcField::Nick, "Artist_42", "");
        row("a nick with a space, to add a command", IrcField::Nick, "art QUIT", "no space");
        row("a nick with CR LF and a command", IrcField::Nick, "art\r\nJOIN #x", "line break");
        row("a nick with a comma", IrcField::Nick, "a,b", "no space or comma");
        row("a nick starting with a digit", IrcField::Nick, "4art", "starts with a letter");
        row("a nick too long", IrcField::Nick, QByteArray(31, 'a'), "longer than 30");
        row("an empty nick", IrcField::Nick, "", "is empty");
        row("a channel", IrcField::Channel, "#ascii-art", "");
        row("a channel without its #", IrcField::Channel, "art", "starts with #");
        row("two channels at once", IrcField::Channel, "#a,#b", "comma");
        row("a channel with a space and a command", IrcField::Channel, "#a :x", "space");
        row("a channel with a NUL", IrcField::Channel, QByteArray("#a\0b", 4), "NUL");
        row("a channel with BEL", IrcField::Channel, "#a\x07", "control character");
        row("no key", IrcField::Key, "", "");
        row("a key with a space", IrcField::Key, "open sesame", "space");
        row("a password with spaces", IrcField::Password, "two words", "");
        row("a password with LF", IrcField::Password, "pw\nQUIT", "line break");
        row("a server name", IrcField::Server, "irc.libera.chat", "");
        row("an IPv6 server", IrcField::Server, "::1", "");
        row("a server with a space", IrcField::Server, "irc.example.net x", "host name");
        row("a user with an @", IrcField::User, "art@x", "@");
        // Regression: a leading colon made the rest one parameter ("USER :a 0 * :..."), or set
        // a key ("JOIN #art :a").
        row("a user starting with a colon", IrcField::User, ":a", "cannot start with a colon");
        row("a key starting with a colon", IrcField::Key, ":a", "cannot start with a colon");
        row("a key with a colon inside", IrcField::Key, "a:b", "");
    }

    void inputs() {
        QFETCH(IrcField, field);
        QFETCH(QByteArray, value);
        QFETCH(QString, refused);
        const auto why = refusal(field, std::string_view(value.constData(), value.size()));
        if (refused.isEmpty()) {
            QVERIFY2(!why, why ? why->c_str() : "");
        } else {
            QVERIFY(why.has_value());
            QVERIFY2(QString::fromStdString(*why).contains(refused), why->c_str());
        }
    }

    void linesSent() {
        QCOMPARE(joinLine("#art", ""), std::string("JOIN #art\r\n"));
        QCOMPARE(joinLine("#art", "k3y"), std::string("JOIN #art k3y\r\n"));
        QCOMPARE(userLine("art", "QuarnAsc"), std::string("USER art 0 * :QuarnAsc\r\n"));
        QCOMPARE(*privmsgLine("#art", "\x03" "4,1 x"),
                 std::string("PRIVMSG #art :\x03" "4,1 x\r\n"));
        // A blank row shows empty and is delivered: servers refuse an empty text, and drop
        // trailing spaces, which a reset code after them keeps.
        QCOMPARE(*privmsgLine("#art", ""), std::string("PRIVMSG #art : \x0F\r\n"));
        QCOMPARE(*privmsgLine("#art", "\x03" "4,1 "), std::string("PRIVMSG #art :\x03" "4,1 \x0F\r\n"));
        QVERIFY(!privmsgLine("#art", "a\r\nQUIT"));
        // Regression: a PING token was written back as it came, CR and all.
        QCOMPARE(pongLine("tok\rPRIVMSG #x :injected"), std::string("PONG :tok\r\n"));
        QCOMPARE(pongLine(std::string_view("a\0b", 3)), std::string("PONG :a\r\n"));
        QCOMPARE(retryNick("artist", 1), std::string("artist_"));
        std::string cut(28, 'n'); // appended: GCC 12 warns falsely on std::string + "literal"
        cut += "__";
        QCOMPARE(retryNick(std::string(30, 'n'), 2), cut);
    }

    void linesRead() {
        const auto message = parseIrcMessage(
            "@time=2026-12-16T00:00:00Z :art!~art@host.example JOIN #art");
        QVERIFY(message);
        QCOMPARE(message->prefix, std::string("art!~art@host.example"));
        QCOMPARE(message->prefixNick(), std::string_view("art"));
        QCOMPARE(message->command, std::string("JOIN"));
        QCOMPARE(message->params, std::vector<std::string>{"#art"});
        const auto ping = parseIrcMessage("PING :irc.example.net");
        QCOMPARE(ping->command, std::string("PING"));
        QCOMPARE(ping->params, std::vector<std::string>{"irc.example.net"});
        const auto notice = parseIrcMessage(":srv 433 * art :Nickname is already in use");
        QCOMPARE(notice->params,
                 (std::vector<std::string>{"*", "art", "Nickname is already in use"}));
        QVERIFY(!parseIrcMessage(""));
    }

    // The budget is what ":prefix PRIVMSG #channel :" and CR LF leave of 512 bytes, with the
    // prefix the server showed for the sender's own JOIN; before connecting, from an estimate.
    void budget() {
        const std::string prefix = "art!~art@host.example"; // 21 bytes
        QCOMPARE(privmsgBudget(prefix, "#art"), std::size_t{512 - (1 + 21 + 9 + 4 + 2 + 2)});
        QCOMPARE(estimatedPrivmsgBudget("art", "art", "#art", 12), privmsgBudget(prefix, "#art"));
        QCOMPARE(privmsgBudget(std::string(600, 'x'), "#art"), std::size_t{0});
    }

    // What the server says that stops delivery, and what the user reads.
    void serverReplies_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("shown"); // empty: delivery goes on
        QTest::addColumn<bool>("closed");
        QTest::newRow("cannot send") << QByteArray(":srv 404 art #art :Cannot send to channel")
                                     << "404 cannot send to the channel (moderated, or messages "
                                        "from outside refused) (Cannot send to channel)"
                                     << false;
        QTest::newRow("banned") << QByteArray(":srv 474 art #art :Cannot join channel (+b)")
                                << "474 banned from the channel (Cannot join channel (+b))"
                                << false;
        QTest::newRow("key needed")
            << QByteArray(":srv 475 art #art :Cannot join channel (+k)")
            << "475 the channel needs a key, or another one (Cannot join channel (+k))" << false;
        QTest::newRow("invite only")
            << QByteArray(":srv 473 art #art :Cannot join channel (+i)")
            << "473 the channel is invite only (Cannot join channel (+i))" << false;
        QTest::newRow("throttled") << QByteArray(":srv 263 art PRIVMSG :Please wait a while")
                                   << "263 throttled: the server asks to try again later (Please "
                                      "wait a while)"
                                   << false;
        QTest::newRow("excess flood")
            << QByteArray("ERROR :Closing link: (art@127.0.0.1) [Excess Flood]")
            << "ERROR the server closed the link (Closing link: (art@127.0.0.1) [Excess Flood])"
            << true;
        QTest::newRow("a welcome goes on") << QByteArray(":srv 001 art :Welcome") << "" << false;
        QTest::newRow("a message in the channel goes on")
            << QByteArray(":bob!b@h PRIVMSG #art :nice") << "" << false;
    }

    void serverReplies() {
        QFETCH(QByteArray, line);
        QFETCH(QString, shown);
        QFETCH(bool, closed);
        const auto message = parseIrcMessage(line.toStdString());
        QVERIFY(message);
        const auto stop = deliveryStop(*message);
        if (shown.isEmpty()) {
            QVERIFY(!stop);
            return;
        }
        QVERIFY(stop);
        QCOMPARE(QString::fromStdString(stop->describe()), shown);
        QCOMPARE(stop->linkClosed, closed);
    }

    // A whole delivery: registration with the nick in use, PING answered, the budget from the
    // JOIN's echo, every row (a blank one as a space) with a check after the last, and PART and
    // QUIT once the check's answer says the server read them all.
    void aDeliveryFromStartToQuit() {
        IrcSession session(threeRows());
        QCOMPARE(session.start(), std::string("CAP REQ :echo-message\r\nNICK art\r\n"
                                             "USER art 0 * :QuarnAsc\r\nCAP END\r\n"));
        QCOMPARE(session.receive("PING :srv"), std::string("PONG :srv\r\n"));
        QCOMPARE(session.receive(":srv 433 * art :Nickname is already in use"),
                 std::string("NICK art_\r\n"));
        QCOMPARE(session.receive(":srv 001 art_ :Welcome"), std::string("JOIN #art\r\n"));
        QCOMPARE(session.receive(":art_!~art@host.example JOIN #art"), std::string());
        QCOMPARE(session.state(), IrcSession::State::Sending);
        QCOMPARE(*session.budget(), std::size_t{512 - (1 + 22 + 9 + 4 + 2 + 2)});
        QCOMPARE(session.poll(PacedQueue::TimePoint{}),
                 std::string("PRIVMSG #art :\x03" "4,1 x\r\nPRIVMSG #art : \x0F\r\n"
                             "PRIVMSG #art :\x03" "9,1y\r\nPING :quarnasc-row-3\r\n"));
        QCOMPARE(session.rowsAccepted(), std::size_t{0});
        QCOMPARE(session.receive(":srv PONG srv :quarnasc-row-3"),
                 std::string("PART #art\r\nQUIT :QuarnAsc\r\n"));
        QCOMPARE(session.state(), IrcSession::State::Done);
        QCOMPARE(session.rowsAccepted(), std::size_t{3});
    }

    // The rows go at the pace, and every line written counts: with "Any network", the five
    // lines of registration and the JOIN use the burst of four and one second more, so the
    // first row waits two seconds, then one goes each second.
    void rowsGoAtThePace() {
        Delivery delivery = threeRows(Pace::anyNetwork());
        delivery.rows.resize(6, "row");
        IrcSession session(delivery);
        joined(session);
        const PacedQueue::TimePoint start{};
        QCOMPARE(session.poll(start), std::string());
        QCOMPARE(session.nextTime(start), start + 2s);
        QCOMPARE(session.poll(start + 2s), std::string("PRIVMSG #art :\x03" "4,1 x\r\n"));
        QCOMPARE(session.poll(start + 2500ms), std::string());
        QCOMPARE(session.poll(start + 3s), std::string("PRIVMSG #art : \x0F\r\n"));
        QCOMPARE(session.receive("PING :srv"), std::string("PONG :srv\r\n"));
        QCOMPARE(session.poll(start + 4s), std::string());
        QCOMPARE(session.nextTime(start + 4s), start + 5s);
        QCOMPARE(session.rowsSent(), std::size_t{2});
    }

    // Rows longer than the budget stop the delivery before any is sent, unless sent anyway.
    void rowsOverTheBudget() {
        Delivery delivery = threeRows();
        delivery.rows[1] = std::string(480, 'x');
        IrcSession refused(delivery);
        refused.start();
        refused.receive(":srv 001 art :Welcome");
        QCOMPARE(refused.receive(":art!~art@host.example JOIN #art"),
                 std::string("PART #art\r\nQUIT :QuarnAsc\r\n"));
        QCOMPARE(refused.state(), IrcSession::State::Stopped);
        QCOMPARE(refused.rowsOverBudget(), std::vector<std::size_t>{1});
        QCOMPARE(refused.rowsSent(), std::size_t{0});
        QVERIFY(!refused.mayResume()); // sent anyway, or not at all

        delivery.sendAnyway = true;
        IrcSession anyway(delivery);
        joined(anyway);
        QCOMPARE(QByteArray::fromStdString(anyway.poll({})).count("PRIVMSG"), 3);
        // Stopped for another reason before the rows went, the rest may still be sent (anyway).
        // Regression: the rows over the budget kept it from resuming, and the converter
        // offered --send-anyway again.
        delivery.pace = Pace::anyNetwork();
        IrcSession killed(delivery);
        joined(killed);
        killed.poll({});
        QCOMPARE(killed.rowsSent(), std::size_t{0});
        killed.receive("ERROR :Closing link: (art@127.0.0.1) [Killed (op (enough))]");
        QVERIFY(killed.mayResume());
    }

    // A closed link (a flood kill) stops the delivery with the rows known taken; a delivery
    // from there sends the rest. A channel that refuses the rows stops it too.
    void stoppedAndResumed() {
        Delivery delivery = threeRows();
        delivery.rows.resize(20, "row");
        IrcSession session(delivery);
        joined(session);
        session.poll({});
        session.receive(":srv PONG srv :quarnasc-row-8");
        QCOMPARE(session.receive("ERROR :Closing link: (art@127.0.0.1) [Excess Flood]"),
                 std::string());
        QCOMPARE(session.state(), IrcSession::State::Stopped);
        QVERIFY(session.stop()->linkClosed);
        QCOMPARE(session.rowsAccepted(), std::size_t{8});
        QVERIFY(session.mayResume());
        QCOMPARE(session.resumeRow(), std::size_t{8});

        delivery.firstRow = session.resumeRow();
        IrcSession rest(delivery);
        joined(rest);
        const std::string lines = rest.poll({});
        QCOMPARE(QByteArray::fromStdString(lines).count("PRIVMSG"), 12);
        QVERIFY(lines.ends_with("PING :quarnasc-row-20\r\n"));

        IrcSession muted(threeRows());
        joined(muted);
        QCOMPARE(muted.receive(":srv 404 art #art :Cannot send to channel"),
                 std::string("PART #art\r\nQUIT :QuarnAsc\r\n"));
        QCOMPARE(muted.stop()->number, std::string("404"));
        // A check's answer that names rows not yet written counts for nothing.
        IrcSession early(threeRows());
        joined(early);
        early.receive(":srv PONG srv :quarnasc-row-3");
        QCOMPARE(early.rowsAccepted(), std::size_t{0});
    }

    // Where the server echoes each row back, the rows taken are known row by row: a flood kill
    // between two checks still tells exactly where to go on.
    void echoedRowsAreCountedExactly() {
        Delivery delivery = threeRows();
        delivery.rows.assign(20, "row");
        IrcSession session(delivery);
        session.start();
        session.receive(":srv CAP * ACK :echo-message");
        session.receive(":srv 001 art :Welcome");
        session.receive(":art!~art@host.example JOIN #art");
        QVERIFY(session.echoes());
        session.poll({});
        for (int row = 0; row < 11; ++row) {
            session.receive(":art!~art@host.example PRIVMSG #art :row");
        }
        session.receive(":other!~o@elsewhere PRIVMSG #art :hello");
        session.receive("ERROR :Closing link: (art@127.0.0.1) [Excess Flood]");
        QCOMPARE(session.rowsAccepted(), std::size_t{11});
        QVERIFY(session.stop()->linkClosed);

        IrcSession lost(threeRows());
        joined(lost);
        lost.connectionLost("Remote host closed the connection");
        QCOMPARE(lost.state(), IrcSession::State::Stopped);
        QCOMPARE(lost.stop()->describe(),
                 std::string("the connection closed (Remote host closed the connection)"));
    }

    // The rest of a stopped delivery starts where the stop leaves the rows: after a closed link
    // that was not a flood kill, the server relayed what it read, so at the first row not
    // written; after a flood kill or a refusal, at the first row not confirmed.
    void theRestStartsWhereTheStopLeavesIt_data() {
        QTest::addColumn<QString>("stop"); // a line from the server; empty: the connection lost
        QTest::addColumn<bool>("fromWritten");
        QTest::addColumn<QString>("why");
        const QString relayed = "the server relays what it read before the link closed";
        const QString dropped = "a server that closes the link for flooding drops what it had "
                                "not read";
        // Regression: a kill after 7 rows on a server that echoes nothing offered the rest from
        // row 1, and the channel showed rows 1 to 7 twice.
        QTest::newRow("killed by an operator")
            << "ERROR :Closing link: (art@127.0.0.1) [Killed (op (spam))]" << true << relayed;
        QTest::newRow("the connection lost") << "" << true << relayed;
        QTest::newRow("a flood kill")
            << "ERROR :Closing link: (art@127.0.0.1) [Excess Flood]" << false << dropped;
        QTest::newRow("the receive queue full")
            << "ERROR :Closing link: (art@127.0.0.1) [RecvQ exceeded]" << false << dropped;
        QTest::newRow("refused by the channel")
            << ":srv 404 art #art :Cannot send to channel" << false
            << "after the server refused a row, what followed went nowhere";
    }

    void theRestStartsWhereTheStopLeavesIt() {
        QFETCH(QString, stop);
        QFETCH(bool, fromWritten);
        QFETCH(QString, why);
        Delivery delivery = threeRows(Pace::anyNetwork());
        delivery.rows.resize(20, "row");
        IrcSession session(delivery);
        joined(session);
        const PacedQueue::TimePoint start{};
        for (auto now = start; now <= start + 12s; now += 500ms) {
            session.poll(now);
        }
        session.receive(":srv PONG srv :quarnasc-row-8");
        QCOMPARE(session.rowsSent(), std::size_t{10});
        if (stop.isEmpty()) {
            session.connectionLost("Connection reset by peer");
        } else {
            session.receive(stop.toStdString());
        }
        QCOMPARE(session.state(), IrcSession::State::Stopped);
        QCOMPARE(session.rowsAccepted(), std::size_t{8});
        QCOMPARE(session.resumeRow(), std::size_t{fromWritten ? 10u : 8u});
        QVERIFY(session.mayResume());
        QCOMPARE(QString::fromStdString(session.rowsReport()),
                 "the server confirmed rows 1 to 8 of 20; rows 9 to 10 were sent without "
                 "confirmation (" + why + ")");
    }

    // An echo confirms a row only as the next one not confirmed, in its channel with its text:
    // a server that echoes each row twice confirms no row it never read.
    void anEchoConfirmsOnlyTheNextRow() {
        Delivery delivery = threeRows();
        delivery.rows = {"one", "two", "three", "four"};
        IrcSession session(delivery);
        session.start();
        session.receive(":srv CAP * ACK :echo-message");
        joined(session);
        session.poll({});
        for (const char* echoed : {":art!~art@h PRIVMSG #art :one", ":art!~art@h PRIVMSG #art :one",
                                   ":art!~art@h PRIVMSG #other :two",
                                   ":art!~art@h PRIVMSG #ART :two"}) {
            session.receive(echoed);
        }
        QCOMPARE(session.rowsAccepted(), std::size_t{2});
    }

    // Each phase has a deadline that what the server sends meanwhile does not move: being let
    // in, the JOIN's answer, each check's answer. Regression: a server sending numerics forever
    // and never 001 kept the sender for ever.
    void phasesHaveDeadlines_data() {
        QTest::addColumn<int>("phase"); // 0 registering, 1 joining, 2 a check
        QTest::addColumn<int>("dueSeconds"); // from the first poll
        QTest::addColumn<QString>("said");
        QTest::newRow("never let in") << 0 << 2 << "the server did not let the client in (2 s)";
        QTest::newRow("no answer to the JOIN")
            << 1 << 4 << "the server did not answer the JOIN (3 s)";
        QTest::newRow("no answer to a check")
            << 2 << 5 << "the server did not answer a check of the rows it read (4 s)";
    }

    void phasesHaveDeadlines() {
        QFETCH(int, phase);
        QFETCH(int, dueSeconds);
        QFETCH(QString, said);
        Delivery delivery = threeRows();
        delivery.deadlines = Deadlines{2s, 3s, 4s};
        IrcSession session(delivery);
        session.start();
        const PacedQueue::TimePoint start{};
        session.poll(start);
        if (phase >= 1) {
            session.receive(":srv 001 art :Welcome");
            session.poll(start + 1s);
        }
        if (phase >= 2) {
            session.receive(":art!~art@host.example JOIN #art");
            session.poll(start + 1s); // the rows and the check go
        }
        const auto due = *session.deadline();
        QVERIFY(due == start + std::chrono::seconds(dueSeconds));
        // The server talks all the while; it changes nothing.
        for (auto now = start + 1s; now < due; now += 100ms) {
            session.receive(":srv 372 art :- more of the message of the day");
            QCOMPARE(session.poll(now).find("QUIT"), std::string::npos);
        }
        QVERIFY(session.poll(due).find("QUIT :") != std::string::npos);
        QCOMPARE(session.state(), IrcSession::State::Stopped);
        QCOMPARE(QString::fromStdString(session.stop()->describe()), said);
    }

    // A PING flood is not answered past ten PONGs in ten seconds, so that it cannot take the
    // pace nor grow what waits to be written, and it stops the delivery in its own words.
    // Regression: every PING was answered and the sender grew to 589 MiB, blaming silence.
    void aPingFloodIsCappedAndTold() {
        IrcSession session(threeRows(Pace::anyNetwork()));
        joined(session);
        session.poll({});
        std::size_t pongs = 0;
        for (int ping = 0; ping < 200 && session.state() != IrcSession::State::Stopped; ++ping) {
            const std::string answer = session.receive("PING :flood" + std::to_string(ping));
            pongs += answer.starts_with("PONG") ? 1 : 0;
        }
        QCOMPARE(pongs, std::size_t{10});
        QCOMPARE(session.state(), IrcSession::State::Stopped);
        QVERIFY(QString::fromStdString(session.stop()->describe()).contains("a PING flood"));
        // Later PINGs, once the window has passed, are answered again.
        Delivery slow = threeRows(Pace::anyNetwork());
        slow.deadlines.check = std::chrono::hours(1); // the checks are not answered here
        IrcSession calm(slow);
        joined(calm);
        const PacedQueue::TimePoint start{};
        for (int minute = 0; minute < 20; ++minute) {
            calm.poll(start + std::chrono::minutes(minute));
            QVERIFY(calm.receive("PING :calm").starts_with("PONG :calm"));
        }
    }

    // The presets on a clock the test moves: when each of eight lines may go.
    void pace_data() {
        QTest::addColumn<QString>("pace");
        QTest::addColumn<QList<int>>("times"); // milliseconds from the first line
        QTest::newRow("any network: a burst of 4, then one a second")
            << "any" << QList<int>{0, 0, 0, 0, 1000, 2000, 3000, 4000};
        QTest::newRow("fast: a burst of 4, then two a second")
            << "fast" << QList<int>{0, 0, 0, 0, 500, 1000, 1500, 2000};
        QTest::newRow("own server: no delay") << "own" << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("custom 250 ms") << "250" << QList<int>{0, 250, 500, 750, 1000, 1250, 1500,
                                                              1750};
    }

    void pace() {
        QFETCH(QString, pace);
        QFETCH(QList<int>, times);
        const auto chosen = paceNamed(pace.toStdString());
        QVERIFY(chosen);
        PacedQueue queue(*chosen);
        const PacedQueue::TimePoint start{};
        QCOMPARE(queue.timeFor(times.size(), start), std::chrono::milliseconds(times.back()));
        PacedQueue::TimePoint now = start;
        for (const int expected : times) {
            now = queue.nextAt(now);
            QCOMPARE(std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count(),
                     qint64{expected});
            queue.sent(now);
        }
        // With the clock ahead, the time five more lines take is when the fifth goes.
        PacedQueue ahead = queue;
        PacedQueue::TimePoint at = now;
        for (int line = 0; line < 5; ++line) {
            at = ahead.nextAt(at);
            ahead.sent(at);
        }
        QCOMPARE(queue.timeFor(5, now),
                 std::chrono::duration_cast<std::chrono::milliseconds>(at - now));
        // After a pause as long as the burst, a burst may go again.
        now += chosen->interval * chosen->burst;
        QVERIFY(queue.mayGo(now));
        QVERIFY(!paceNamed("slow"));
        QVERIFY(!paceNamed("-5"));
    }
};

QTEST_GUILESS_MAIN(TestIrc)
#include "tst_irc.moc"
