// quarnasc-send: the delivery behind `quarnasc-convert send`, run by the converter in its place
// with the arguments the user gave after "send". It posts the drawing of FILE to a channel, one
// message a row, at the pace, and exits 0 only when the server took every row. The password comes
// from the environment or standard input, never from an argument, which other users can see.
#include "cli/filereading.h"
#include "cli/printable.h"
#include "irc/artrows.h"
#include "net/ircconnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <charconv>
#include <cstdlib>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace quarnasc;

// Arguments fill an Options, main adds the password and the rows, and an IrcConnection built from
// it runs inside the Qt event loop until it signals that it has finished. Input is checked in
// stages, options first, then the password, then the drawing and the starting row, so a bad value
// ends the program before a connection is made. The exit code comes from the session's state after
// the loop, not from the signal. Messages go to standard error through say, which keeps control
// characters out of the terminal.
constexpr int ExitOk = 0;
constexpr int ExitNotDelivered = 1;
constexpr int ExitBadInput = 2;
constexpr const char* PasswordVariable = "QUARNASC_IRC_PASSWORD";

// The prefix and the line end stay in the format string, outside printable, which would turn a
// line feed into \x0a. A message therefore takes one line, whatever the text holds.
void say(const std::string& text) {
    std::fprintf(stderr, "quarnasc-convert: %s\n", printable(text).c_str());
}

// Returns the exit code, so that main can report and leave in one statement. The usage text is
// fixed and has line ends of its own, so it does not go through say.
int usageError(const std::string& text) {
    say(text);
    std::fprintf(stderr,
                 "usage: quarnasc-convert send --server HOST[:PORT] [--no-tls] --nick NICK\n"
                 "       --channel CHANNEL [--key KEY] [--user USER] [--pace P]\n"
                 "       [--from-row N] [--send-anyway] [--accept-fingerprint SHA256]\n"
                 "       [--theme light|dark] [--password-stdin] FILE\n");
    return ExitBadInput;
}

// Adds a bare "s", so word must have a regular plural: 1 gives "1 row", 0 gives "0 rows".
std::string plural(std::size_t count, const char* word) {
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

struct Options {
    IrcServer server;
    Delivery delivery;
    ClientTheme theme = ClientTheme::Light;
    // Counted from 1, as the user gives it; main turns it into the zero-based delivery.firstRow.
    std::size_t fromRow = 1;
    bool passwordFromInput = false;
    std::string path;
};

// Reads the options; returns the usage error, or nothing when they are good.
std::optional<std::string> readOptions(const std::vector<std::string>& args, Options& options) {
    // Held back until the loop ends, because the default port depends on --no-tls, which may come
    // after --server.
    std::optional<quint16> port;
    std::string server;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // Steps i onto the value, so a branch may call it only once. It needs a next argument: the
        // check for a missing value stands above every branch that calls it.
        auto value = [&]() -> const std::string& { return args[++i]; };
        if (arg == "--no-tls") {
            options.server.tls = false;
        } else if (arg == "--send-anyway") {
            options.delivery.sendAnyway = true;
        } else if (arg == "--password-stdin") {
            options.passwordFromInput = true;
        } else if (arg == "--password" || arg.starts_with("--password=")) {
            // Answered without repeating the argument, which may hold the password; the last
            // branch would print it. Standing above the check for a missing value, it also catches
            // a bare --password at the end.
            return "the password is never an argument: set " + std::string(PasswordVariable) +
                   " or give --password-stdin";
        } else if (!hasValue && arg.starts_with("--")) {
            // The flags that take no value are handled above, so any other last argument with two
            // dashes ends here, an unknown option included.
            return arg + " needs a value";
        } else if (arg == "--server") {
            server = value();
            const auto named = serverNamed(QString::fromStdString(server));
            if (!named) {
                std::string text = "the server must be HOST or HOST:PORT (a port from 1 to 65535)";
                // When refusal has a more exact reason for the same text, it follows the general
                // message after a semicolon.
                if (auto refused = refusal(IrcField::Server, server)) {
                    text.append("; ").append(*refused);
                }
                return text;
            }
            options.server.host = named->first;
            port = named->second;
        } else if (arg == "--nick") {
            options.delivery.nick = value();
        } else if (arg == "--user") {
            options.delivery.user = value();
        } else if (arg == "--channel") {
            options.delivery.channel = value();
        } else if (arg == "--key") {
            options.delivery.key = value();
        } else if (arg == "--accept-fingerprint") {
            options.server.acceptedFingerprint = QString::fromStdString(value());
        } else if (arg == "--pace") {
            const auto pace = paceNamed(value());
            if (!pace) {
                return "--pace must be any, fast, own or a delay in milliseconds (0 to 60000)";
            }
            options.delivery.pace = *pace;
        } else if (arg == "--theme") {
            const std::string& theme = value();
            if (theme != "light" && theme != "dark") {
                return "--theme must be light or dark";
            }
            options.theme = theme == "dark" ? ClientTheme::Dark : ClientTheme::Light;
        } else if (arg == "--from-row") {
            const std::string& text = value();
            std::size_t row = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), row);
            // The number must use up the whole text: "12x", "-1", an empty value and 0 are all
            // refused. The upper limit waits for main, which knows how many rows the drawing has.
            if (error != std::errc() || end != text.data() + text.size() || row == 0) {
                return "--from-row must be a row number from 1";
            }
            options.fromRow = row;
        } else if (options.path.empty() && (!arg.starts_with("-") || arg == "-")) {
            // A lone "-" counts as a path although it starts with a dash. A second path finds this
            // one set and falls through to the error below.
            options.path = arg;
        } else {
            return "unexpected argument '" + arg + "'";
        }
    }
    // An option given with an empty value counts as missing here.
    if (options.server.host.isEmpty() || options.delivery.nick.empty() ||
        options.delivery.channel.empty() || options.path.empty()) {
        return "send needs --server, --nick, --channel and FILE";
    }
    // Filled in before the checks below, so that the nick is also tested against the rules for a
    // user.
    if (options.delivery.user.empty()) {
        options.delivery.user = options.delivery.nick;
    }
    const std::pair<IrcField, const std::string&> fields[] = {
        {IrcField::Nick, options.delivery.nick},
        {IrcField::User, options.delivery.user},
        {IrcField::Channel, options.delivery.channel},
        {IrcField::Key, options.delivery.key}};
    for (const auto& [field, text] : fields) {
        if (auto refused = refusal(field, text)) {
            return *refused;
        }
    }
    // With --no-tls and no port in --server this gives 6667; a port the user named wins in both
    // cases.
    options.server.port = port.value_or(options.server.tls ? 6697 : 6667);
    return std::nullopt;
}

// The password from the environment, or the first line of standard input.
std::optional<std::string> password(const Options& options) {
    // Stays empty when the variable is not set: that is still a value, meaning no password. Only
    // standard input without a line returns nothing.
    std::string text;
    if (options.passwordFromInput) {
        if (!std::getline(std::cin, text)) {
            return std::nullopt;
        }
        // getline removes the line feed only, so a line ended by CR LF would leave a carriage
        // return in the password.
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
    } else if (const char* set = std::getenv(PasswordVariable)) {
        text = set;
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    Options options;
    if (auto error = readOptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
        return usageError(*error);
    }
    const auto secret = password(options);
    if (!secret) {
        return usageError("--password-stdin: no line on standard input");
    }
    if (auto refused = refusal(IrcField::Password, *secret)) {
        return usageError(*refused);
    }
    options.delivery.password = *secret;

    std::string error;
    TextRead read;
    const auto grid = readDrawingFile(options.path, read, error);
    if (!grid) {
        say(error);
        return ExitNotDelivered;
    }
    options.delivery.rows = artRows(*grid, grid->columns(), options.theme);
    const std::size_t total = options.delivery.rows.size();
    // One past the end is accepted: a drawing of 10 rows takes 11, which leaves nothing to send,
    // and refuses 12.
    if (options.fromRow > total + 1) {
        return usageError("--from-row " + std::to_string(options.fromRow) + ": the drawing has " +
                          plural(total, "row") + " to send");
    }
    // Cannot wrap below zero, since readOptions refuses row 0.
    options.delivery.firstRow = options.fromRow - 1;

    const std::string where = options.server.key().toStdString() + " " + options.delivery.channel;
    IrcConnection connection(options.server, options.delivery);
    QElapsedTimer lastReport;
    lastReport.start();
    // The lambda holds references to locals of main, which stay alive because exec returns before
    // they go.
    QObject::connect(&connection, &IrcConnection::progressed, [&] {
        const IrcSession& session = connection.session();
        // At most one report a second while rows go out; once all are sent, each signal reports,
        // so late confirmations show. The time left is rounded up: 1200 ms reads as 2 s.
        if (lastReport.elapsed() >= 1000 || session.rowsSent() == total) {
            lastReport.restart();
            say("sent " + std::to_string(session.rowsSent()) + " of " + plural(total, "row") +
                ", " + std::to_string(session.rowsAccepted()) + " confirmed, about " +
                std::to_string((connection.timeLeft().count() + 999) / 1000) + " s left");
        }
    });
    // Queued, because a quit called before exec has no effect: if start fails at once, the call
    // waits in the queue until the loop runs.
    QObject::connect(&connection, &IrcConnection::finished, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    say("sending " + plural(total - options.delivery.firstRow, "row") + " to " + where);
    connection.start();
    application.exec();

    const IrcSession& session = connection.session();
    if (session.state() == IrcSession::State::Done) {
        say("the server took every row (" + std::to_string(total) + ") in " + where);
        return ExitOk;
    }
    if (session.stop()) {
        say("stopped: " + session.stop()->describe());
    }
    if (!connection.unverifiedFingerprint().isEmpty()) {
        say("if this certificate is the server's, send again with --accept-fingerprint " +
            connection.unverifiedFingerprint().toStdString());
    }
    if (!session.rowsOverBudget().empty() && !options.delivery.sendAnyway) {
        std::string rows;
        for (std::size_t row : session.rowsOverBudget()) {
            // Rows are zero-based in the session and counted from 1 for the user: 0 and 4 read "1,
            // 5".
            rows.append(rows.empty() ? "" : ", ").append(std::to_string(row + 1));
        }
        say("rows over the server's budget of " + std::to_string(session.budget().value_or(0)) +
            " bytes: " + rows + "; --send-anyway sends them as they are (the server may cut them)");
        return ExitNotDelivered;
    }
    say(session.rowsReport());
    if (session.mayResume()) {
        // The same shift as above, undone by main on the next run: resumeRow 4 is offered as
        // --from-row 5, which becomes firstRow 4 again.
        say("to send the rest: --from-row " + std::to_string(session.resumeRow() + 1));
    }
    return ExitNotDelivered;
}
