// The delivery's conversation. Which rows the server took is learnt from the server's echo of each
// row when it offers IRCv3 echo-message (asked for before registering; a server that does not
// know CAP ignores it), and from checks everywhere: a PING after every CheckEvery rows and after
// the last, whose PONG says that everything before it was read.
#include "irc/session.h"

#include <charconv>

namespace quarnasc {
namespace {

// Counts the retries, not the first nick: the first three 433 replies each bring a new variant and
// the fourth stops the delivery, so four nicks are tried in all.
constexpr int MaxNickAttempts = 3;
// With 20 rows from row 0, checks go out once 8, 16 and 20 rows are written; the last one is due
// however few rows came since the one before.
constexpr std::size_t CheckEvery = 8;
// A server PINGs every minute or two; more than this many PINGs in PongWindow are not answered,
// and past MaxPingsUnanswered of those the delivery stops: a PING flood would take the whole
// pace (and grow what waits to be written) with PONGs.
constexpr std::size_t MaxPongsInWindow = 10;
constexpr std::chrono::seconds PongWindow{10};
constexpr std::size_t MaxPingsUnanswered = 100;
// The number of rows written follows this prefix: "quarnasc-row-8" asks whether rows 0 to 7 were
// read.
constexpr std::string_view CheckPrefix = "quarnasc-row-";

// Lower case as most servers map it (rfc1459: []\~ are the capitals of {}|^).
char lowered(char c) {
    switch (c) {
    case '[':
        return '{';
    case ']':
        return '}';
    case '\\':
        return '|';
    case '~':
        return '^';
    default:
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
}

// Also for the server's words: "Excess Flood" and "excess flood" are the same reason.
std::string loweredText(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = lowered(c);
    }
    return out;
}

// Channel names compare without case.
bool sameChannel(std::string_view a, std::string_view b) {
    return loweredText(a) == loweredText(b);
}

// Whether a closed link was a flood kill: the server then drops the lines it had not read.
bool closedForFlood(const DeliveryStop& stop) {
    // Lowering the text first lets "RecvQ exceeded" match "recvq", so the words searched for must
    // stay in lower case.
    const std::string text = loweredText(stop.serverText);
    return text.find("flood") != std::string::npos || text.find("recvq") != std::string::npos ||
           text.find("sendq") != std::string::npos;
}

} // namespace

// next_, accepted_ and pinged_ are positions in the whole of rows, so a resumed delivery starts
// them at firstRow and counts the earlier rows as taken. firstRow must not exceed rows.size(), or
// the subtractions in timeLeft() wrap around. The other members read delivery_ rather than the
// parameter, which has been moved from by then; this relies on delivery_ being declared first.
IrcSession::IrcSession(Delivery delivery)
    : delivery_(std::move(delivery)), pace_(delivery_.pace), nick_(delivery_.nick),
      next_(delivery_.firstRow), accepted_(delivery_.firstRow), pinged_(delivery_.firstRow) {}

std::string IrcSession::start() {
    std::string lines;
    if (!delivery_.password.empty()) {
        lines += passLine(delivery_.password);
    }
    // A server that knows CAP holds registration open from this request until CAP END, so its
    // answer arrives before the welcome. PASS has to come before NICK and USER.
    lines += "CAP REQ :echo-message\r\n";
    lines += nickLine(nick_);
    lines += userLine(delivery_.user, delivery_.realName);
    lines += "CAP END\r\n";
    return unpaced(std::move(lines));
}

std::string IrcSession::receive(std::string_view line) {
    // Every answer passes through here, so whichever branch of answer() wrote it, its lines are
    // charged to the pace at the next poll().
    return unpaced(answer(line));
}

std::string IrcSession::answer(std::string_view line) {
    const auto message = parseIrcMessage(line);
    // Once the delivery has ended nothing more is read, so an ERROR that answers our own QUIT
    // cannot replace the reason already kept in stop_.
    if (!message || state_ == State::Done || state_ == State::Stopped) {
        return {};
    }
    const std::string& command = message->command;
    if (command == "PING") {
        return pong(message->params.empty() ? std::string() : message->params.back());
    }
    if (command == "CAP" && message->params.size() >= 3 && message->params[1] == "ACK" &&
        message->params.back().find("echo-message") != std::string::npos) {
        // Without this ACK echo_ stays false, and rows are confirmed by the PONGs to the checks
        // alone.
        echo_ = true;
        return {};
    }
    // An echo counts only as the next row not yet confirmed, in its channel with its text: a
    // server that echoes a row twice must not confirm rows it never read.
    if (command == "PRIVMSG" && echo_ && state_ == State::Sending &&
        message->prefixNick() == nick_ && accepted_ < next_ && message->params.size() == 2 &&
        sameChannel(message->params.front(), delivery_.channel) &&
        message->params.back() == rowText(delivery_.rows[accepted_])) {
        // The test accepted_ < next_ above also keeps the index into rows within range.
        ++accepted_;
        dropAnsweredChecks();
        // The echo of the last row ends the delivery even if the PONG for the last check is still
        // to come.
        if (accepted_ == delivery_.rows.size()) {
            return leave();
        }
        return {};
    }
    if (command == "433" && state_ == State::Registering) {
        if (++nickAttempts_ > MaxNickAttempts) {
            stopWith(DeliveryStop{"433", message->params.empty() ? "" : message->params.back(),
                                  "the nick and its variants are in use", false});
            return quitLine("nick in use");
        }
        // Built from the nick first asked for, not from nick_, because the attempt number already
        // sets how many underscores are added: art_, art__, art___.
        nick_ = retryNick(delivery_.nick, nickAttempts_);
        return nickLine(nick_);
    }
    if (command == "001" && state_ == State::Registering) {
        if (!message->params.empty()) {
            // The server may have changed the nick, and nick_ is what recognises our own JOIN and
            // echoes later; a stale one would leave the JOIN waiting until its deadline.
            nick_ = message->params.front(); // the nick the server took
        }
        state_ = State::Joining;
        return joinLine(delivery_.channel, delivery_.key);
    }
    if (command == "JOIN" && state_ == State::Joining && message->prefixNick() == nick_) {
        budget_ = privmsgBudget(message->prefix, delivery_.channel);
        for (std::size_t row = delivery_.firstRow; row < delivery_.rows.size(); ++row) {
            // Measured on rowText(), since that is what privmsgLine() carries: trailing spaces
            // that are dropped must not count against the budget.
            if (rowText(delivery_.rows[row]).size() > *budget_) {
                over_.push_back(row);
            }
        }
        if (!over_.empty() && !delivery_.sendAnyway) {
            stopWith(DeliveryStop{"", std::to_string(*budget_) + " bytes",
                                  "rows are longer than the server's budget", false});
            return leave();
        }
        // No row is returned here; poll() writes them, so that the pace governs them from the
        // first.
        state_ = State::Sending;
        return {};
    }
    if (command == "PONG" && !message->params.empty()) {
        const std::string& token = message->params.back();
        // from_chars leaves row untouched when it fails, so a token with no digits or too many of
        // them leaves 0, which std::max ignores below.
        std::size_t row = 0;
        const char* digits = token.data() + CheckPrefix.size();
        const char* end = token.data() + token.size();
        if (token.starts_with(CheckPrefix) && std::from_chars(digits, end, row).ptr == end &&
            row <= next_) {
            // Echoes may already have gone further than this check: a PONG for 8 must not take
            // accepted_ back from 10. The test against next_ refuses a number above the rows
            // written.
            accepted_ = std::max(accepted_, row);
            dropAnsweredChecks();
            if (state_ == State::Sending && accepted_ == delivery_.rows.size()) {
                return leave();
            }
        }
        return {};
    }
    // Comes after the 433 case, so that a nick in use during registration is retried first.
    if (auto stop = deliveryStop(*message)) {
        // Read before the move below empties stop; on a closed link there is nobody to send PART
        // and QUIT to.
        const bool closed = stop->linkClosed;
        stopWith(std::move(*stop));
        return closed ? std::string() : leave();
    }
    return {};
}

std::string IrcSession::poll(PacedQueue::TimePoint now) {
    lastPoll_ = now;
    // Lines written since the last poll are charged before any row is considered, so registration
    // and PONGs push the rows back.
    for (; unpaced_ > 0; --unpaced_) {
        pace_.sent(now);
    }
    // A phase's clock starts at the first poll that sees it, as receive() has no time to give.
    if (!phaseSince_ || phase_ != state_) {
        phase_ = state_;
        phaseSince_ = now;
    }
    // Tested before the rows, so that a delivery out of time writes no more of them.
    if (auto lines = expire(now)) {
        return *lines;
    }
    std::string lines;
    while (state_ == State::Sending && pace_.mayGo(now)) {
        // A due check goes ahead of the next row. The test next_ > pinged_ keeps the final check
        // from being repeated on every pass once all rows are written.
        const bool checkDue =
            next_ > pinged_ && (next_ - pinged_ >= CheckEvery || next_ == delivery_.rows.size());
        if (checkDue) {
            lines += pingLine(std::string(CheckPrefix) + std::to_string(next_));
            pinged_ = next_;
            // Added in rising row order, so the front is both the lowest row and the oldest check;
            // deadline() and dropAnsweredChecks() rely on that.
            checks_.emplace_back(next_, now);
        } else if (next_ < delivery_.rows.size()) {
            // Rows are encoder output: no CR, LF or NUL, so the line is always made.
            lines += privmsgLine(delivery_.channel, delivery_.rows[next_]).value_or("");
            ++next_;
        } else {
            break; // everything is written; the last check's answer ends the delivery
        }
        pace_.sent(now);
    }
    // With no rows no check is written either, so no PONG could ever end the delivery; it has to
    // end here.
    if (state_ == State::Sending && next_ == delivery_.firstRow &&
        delivery_.firstRow == delivery_.rows.size()) {
        return leave(); // nothing to send
    }
    return lines;
}

// Times are those of the last poll, the only clock there is. Ten PONGs may go out within the
// window and the eleventh PING gets none; pingsUnanswered_ is not set back when the window moves
// on, so the 101st such PING of the delivery stops it.
std::string IrcSession::pong(std::string_view token) {
    while (!pongs_.empty() && lastPoll_ - pongs_.front() >= PongWindow) {
        pongs_.pop_front();
    }
    if (pongs_.size() < MaxPongsInWindow) {
        pongs_.push_back(lastPoll_);
        return pongLine(token);
    }
    if (++pingsUnanswered_ <= MaxPingsUnanswered) {
        return {};
    }
    // Must be read before stopWith() changes state_: PART belongs only to a delivery that has
    // joined.
    const bool joined = state_ == State::Sending;
    stopWith(DeliveryStop{"", std::to_string(pingsUnanswered_) + " PINGs not answered",
                          "the server sent PINGs faster than a client may answer them (a PING "
                          "flood)",
                          false});
    return joined ? leave() : quitLine("PING flood");
}

void IrcSession::dropAnsweredChecks() {
    // One answer can settle several checks: accepted_ at 16 removes those for 8 and 16.
    while (!checks_.empty() && checks_.front().first <= accepted_) {
        checks_.pop_front();
    }
}

// Sending has no limit of its own, as its length depends on the rows and the pace; only an
// unanswered check can run out there.
std::optional<PacedQueue::TimePoint> IrcSession::deadline() const {
    if (state_ == State::Done || state_ == State::Stopped || !phaseSince_) {
        return std::nullopt;
    }
    std::optional<PacedQueue::TimePoint> at;
    if (state_ == State::Registering) {
        at = *phaseSince_ + delivery_.deadlines.registering;
    } else if (state_ == State::Joining) {
        at = *phaseSince_ + delivery_.deadlines.joining;
    }
    if (!checks_.empty()) {
        const auto check = checks_.front().second + delivery_.deadlines.check;
        at = at ? std::min(*at, check) : check;
    }
    return at;
}

// A value, as opposed to nullopt, means the delivery has just been stopped and poll() must return
// these lines alone. A deadline reached exactly counts as passed.
std::optional<std::string> IrcSession::expire(PacedQueue::TimePoint now) {
    const auto due = deadline();
    if (!due || now < *due) {
        return std::nullopt;
    }
    const auto seconds = [](std::chrono::milliseconds time) {
        // Rounds up to whole seconds: 1500 ms reads as "2 s".
        return std::to_string((time.count() + 999) / 1000) + " s";
    };
    switch (state_) {
    case State::Registering:
        stopWith(DeliveryStop{"", seconds(delivery_.deadlines.registering),
                              "the server did not let the client in", false});
        return quitLine("not let in");
    case State::Joining:
        stopWith(DeliveryStop{"", seconds(delivery_.deadlines.joining),
                              "the server did not answer the JOIN", false});
        return leave();
    // Only Sending gets here, since deadline() gives nothing for Done and Stopped.
    default:
        stopWith(DeliveryStop{"", seconds(delivery_.deadlines.check),
                              "the server did not answer a check of the rows it read", false});
        return leave();
    }
}

void IrcSession::giveUp(std::string_view meaning) {
    if (state_ != State::Done && state_ != State::Stopped) {
        // The server text is left empty, so closedForFlood() is false and resumeRow() goes on from
        // the first row not written.
        stopWith(DeliveryStop{"", "", std::string(meaning), true});
    }
}

// With 12 rows written and 8 confirmed, a flood kill resumes at row 8 and another closed link at
// row 12.
std::size_t IrcSession::resumeRow() const {
    if (stop_ && stop_->linkClosed && !closedForFlood(*stop_)) {
        return next_;
    }
    return accepted_;
}

std::string IrcSession::rowsReport() const {
    const auto rows = [](std::size_t first, std::size_t last) {
        return first == last ? "row " + std::to_string(first)
                             : "rows " + std::to_string(first) + " to " + std::to_string(last);
    };
    // accepted_ counts rows from 0, so it is also the number, from 1, of the last row confirmed: 8
    // confirmed and 12 written give "rows 1 to 8" and "rows 9 to 12".
    std::string text = accepted_ == 0 ? std::string("the server confirmed no row")
                                      : "the server confirmed " + rows(1, accepted_) + " of " +
                                            std::to_string(delivery_.rows.size());
    if (next_ > accepted_) {
        text += "; " + rows(accepted_ + 1, next_) +
                (next_ - accepted_ == 1 ? " was" : " were") + " sent without confirmation";
        // As next_ is above accepted_ here, equality can only come from a link closed without a
        // flood; the next branch is then left with flood kills.
        if (resumeRow() == next_) {
            text += " (the server relays what it read before the link closed)";
        } else if (stop_ && stop_->linkClosed) {
            text += " (a server that closes the link for flooding drops what it had not read)";
        } else if (stop_) {
            text += " (after the server refused a row, what followed went nowhere)";
        }
    }
    return text;
}

// budget_ is set by our own JOIN, so its presence shows the server let us in. If all 20 rows were
// written when the link was lost, resumeRow() is 20 and nothing is left to resume.
bool IrcSession::mayResume() const {
    return state_ == State::Stopped && (over_.empty() || delivery_.sendAnyway) &&
           resumeRow() < delivery_.rows.size() &&
           (accepted_ > delivery_.firstRow || budget_.has_value());
}

bool IrcSession::hasLinesToWrite() const {
    // The second test keeps this true after the last row until its check is written.
    return state_ == State::Sending && (next_ < delivery_.rows.size() || pinged_ < next_);
}

std::chrono::milliseconds IrcSession::timeLeft(PacedQueue::TimePoint now) const {
    const std::size_t rows = delivery_.rows.size() - next_;
    // Rounded up for the check that follows the last, partial group: 20 rows with none checked
    // need (20 + 7) / 8 = 3.
    const std::size_t checks = (delivery_.rows.size() - pinged_ + CheckEvery - 1) / CheckEvery;
    return pace_.timeFor(rows + checks, now);
}

void IrcSession::connectionLost(std::string_view reason) {
    if (state_ != State::Done && state_ != State::Stopped) {
        // The reason is stored as the server's text, which closedForFlood() searches.
        stopWith(DeliveryStop{"", std::string(reason), "the connection closed", true});
    }
}

void IrcSession::couldNotConnect(std::string_view reason) {
    if (state_ != State::Done && state_ != State::Stopped) {
        stopWith(DeliveryStop{"", std::string(reason), "could not connect to the server", true});
    }
}

std::string IrcSession::unpaced(std::string lines) {
    for (std::size_t at = 0; (at = lines.find('\n', at)) != std::string::npos; ++at) {
        // Each line ends in CR LF, so newlines count lines: start() gives four, or five with a
        // password.
        ++unpaced_;
    }
    return lines;
}

std::string IrcSession::leave() {
    // Callers that stop for a reason must call stopWith() first; otherwise the delivery is
    // recorded as Done.
    const bool stopped = state_ == State::Stopped;
    state_ = stopped ? State::Stopped : State::Done;
    return partLine(delivery_.channel) + quitLine("QuarnAsc");
}

// Overwrites any earlier reason, so callers first make sure the delivery is still running.
void IrcSession::stopWith(DeliveryStop stop) {
    stop_ = std::move(stop);
    state_ = State::Stopped;
}

} // namespace quarnasc
