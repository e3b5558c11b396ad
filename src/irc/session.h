// One delivery of art to a channel, as a conversation with the server: register (the nick
// retried with a suffix when it is in use, PING answered), join, learn the exact budget from the
// server's echo of the own JOIN, send the rows at the pace, know which rows the server took (each
// row exactly where the server echoes messages back, IRCv3 echo-message; else from checks), then
// part and quit. No sockets and no clock of its own: the caller hands in what the server says and
// the time, and writes out what it is given.
#pragma once

#include "irc/pacing.h"
#include "irc/protocol.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace quarnasc {

// How long each phase may take, whatever the server sends meanwhile: being let in (from the
// first poll after connecting to the welcome), the JOIN's answer, and each check's answer.
struct Deadlines {
    std::chrono::milliseconds registering{60000};
    std::chrono::milliseconds joining{30000};
    std::chrono::milliseconds check{60000};
};

struct Delivery {
    std::string nick;
    std::string user;
    std::string realName = "QuarnAsc";
    std::string channel;
    std::string key;
    std::string password;
    // The rows as IRC text, one PRIVMSG each, without line ends.
    std::vector<std::string> rows;
    // The first row to send (0, or where a stopped delivery left off).
    std::size_t firstRow = 0;
    Pace pace = Pace::anyNetwork();
    // Send rows longer than the budget (they may be cut by the server) instead of stopping.
    bool sendAnyway = false;
    Deadlines deadlines;
};

class IrcSession {
  public:
    // Done: every row taken, and PART and QUIT written; Stopped: see stop().
    enum class State { Registering, Joining, Sending, Done, Stopped };

    explicit IrcSession(Delivery delivery);

    // The lines to write first, on connecting.
    std::string start();
    // One line from the server (without CR LF); returns what to write at once (a PONG, the
    // JOIN, a retried NICK...).
    std::string receive(std::string_view line);
    // The rows (and checks) that may go at now; call again at nextTime(), and at deadline() at
    // the latest. Every line written counts in the pace: those of registration, the JOIN and
    // PONGs as of this call. A phase past its deadline stops the delivery (QUIT is returned).
    std::string poll(PacedQueue::TimePoint now);
    // When the phase under way or the oldest check unanswered runs out of time; nothing when no
    // deadline runs (done, stopped, or not polled yet in this phase).
    std::optional<PacedQueue::TimePoint> deadline() const;
    // The connection ended without the server saying why.
    void connectionLost(std::string_view reason);
    // The connection could not be made (refused, no such host, no answer).
    void couldNotConnect(std::string_view reason);
    // The delivery stops for a reason the connection found (the server reads nothing of what
    // is written...); the link is taken as closed.
    void giveUp(std::string_view meaning);
    PacedQueue::TimePoint nextTime(PacedQueue::TimePoint now) const { return pace_.nextAt(now); }
    // Whether rows or checks are still to be written (at nextTime()).
    bool hasLinesToWrite() const;
    // How long the rows not yet written (and their checks) take at the pace from now.
    std::chrono::milliseconds timeLeft(PacedQueue::TimePoint now) const;

    State state() const { return state_; }
    const std::string& nick() const { return nick_; }
    // The budget the server's echo of the JOIN gave; nothing before it.
    std::optional<std::size_t> budget() const { return budget_; }
    // Rows over the budget (row numbers from 0) when sending stopped for them.
    const std::vector<std::size_t>& rowsOverBudget() const { return over_; }
    // Rows the server is known to have taken, from the first one, and rows written.
    std::size_t rowsAccepted() const { return accepted_; }
    std::size_t rowsSent() const { return next_; }
    std::size_t rowCount() const { return delivery_.rows.size(); }
    // Whether the server echoes each row back, so that rowsAccepted() is exact.
    bool echoes() const { return echo_; }
    // Why delivery stopped, when it did.
    const std::optional<DeliveryStop>& stop() const { return stop_; }
    // Where the rest of a stopped delivery starts by default (a row number from 0). The rows
    // confirmed (rowsAccepted()) were relayed; of the rows written after them (to rowsSent()):
    // - the server closed the link for a flood (its ERROR names a flood, RecvQ or SendQ): it
    //   dropped what it had not read, so the rest starts at the first row not confirmed;
    // - the server closed the link otherwise (a kill, a restart) or the connection ended: the
    //   server relayed what it read before, and the paced rows were read as they came, so the
    //   rest starts at the first row not written;
    // - the server refused a row without closing the link (cannot send to the channel...):
    //   what followed the refusal went nowhere, so the rest starts at the first row not
    //   confirmed.
    std::size_t resumeRow() const;
    // Which rows the server confirmed and which went without confirmation, and why the rest
    // starts at resumeRow(), in words ("the server confirmed rows 1 to 8 of 20; rows 9 to 12
    // were sent without confirmation (...)").
    std::string rowsReport() const;
    // Whether a delivery can send the rest: it stopped with rows left, not for rows over the
    // budget (unless they were being sent anyway), and after the server had let it in (or had
    // taken rows).
    bool mayResume() const;

  private:
    std::string answer(std::string_view line);
    std::string leave();
    // lines, counted as written outside the pace until the next poll.
    std::string unpaced(std::string lines);
    void stopWith(DeliveryStop stop);
    // A PONG for token, unless the server asks more often than a server may (then nothing, or
    // QUIT once a PING flood is plain).
    std::string pong(std::string_view token);
    // Stops the delivery when a deadline passed at now; the lines to write then.
    std::optional<std::string> expire(PacedQueue::TimePoint now);
    // The checks answered up to accepted_ are no longer waited for.
    void dropAnsweredChecks();

    Delivery delivery_;
    PacedQueue pace_;
    State state_ = State::Registering;
    std::string nick_;
    int nickAttempts_ = 0;
    std::optional<std::size_t> budget_;
    std::vector<std::size_t> over_;
    std::size_t next_ = 0;     // the next row to write
    std::size_t accepted_ = 0; // rows known taken, counted from firstRow
    std::size_t pinged_ = 0;   // rows before the last check sent
    bool echo_ = false;
    std::size_t unpaced_ = 0;
    std::optional<DeliveryStop> stop_;
    // The phase whose deadline runs, and since when (the first poll in it).
    State phase_ = State::Registering;
    std::optional<PacedQueue::TimePoint> phaseSince_;
    // Checks written and not answered yet: the row each covers, and when it was written.
    std::deque<std::pair<std::size_t, PacedQueue::TimePoint>> checks_;
    // The last poll's time, which stands for the time of the lines received after it.
    PacedQueue::TimePoint lastPoll_{};
    std::deque<PacedQueue::TimePoint> pongs_; // PONGs written in the last PongWindow
    std::size_t pingsUnanswered_ = 0;
};

} // namespace quarnasc
