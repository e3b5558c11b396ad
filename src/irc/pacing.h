// The pace at which rows go to the server, so that its flood protection lets them through: a
// burst of lines, then one line each interval. The clock is the caller's, so tests drive it.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quarnasc {

struct Pace {
    int burst = 4;                            // lines that may go at once
    std::chrono::milliseconds interval{1000}; // then one line each interval

    // "Any network": a burst of 4, then one line a second (what common flood limits allow).
    static constexpr Pace anyNetwork() { return {4, std::chrono::milliseconds(1000)}; }
    // "Fast": a burst of 4, then two lines a second.
    static constexpr Pace fast() { return {4, std::chrono::milliseconds(500)}; }
    // "Own server": no delay at all.
    static constexpr Pace ownServer() { return {1, std::chrono::milliseconds(0)}; }
    // One line each delay.
    static constexpr Pace custom(std::chrono::milliseconds delay) { return {1, delay}; }
};

// "any", "fast", "own" or a delay in milliseconds (0 to 60000); nothing for anything else.
std::optional<Pace> paceNamed(std::string_view name);

// The penalty clock of RFC 1459's flood control, kept by the sender: each line sent moves the
// clock on by the interval, and a line may go while the clock is less than a burst ahead of now.
class PacedQueue {
  public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;

    explicit PacedQueue(Pace pace) : pace_(pace) {}

    // When the next line may go, now at the earliest.
    TimePoint nextAt(TimePoint now) const;
    bool mayGo(TimePoint now) const { return nextAt(now) <= now; }
    // A line went at now.
    void sent(TimePoint now);
    // How long that many more lines take from now, sent as soon as each may go; constant work,
    // as progress asks it at every line.
    std::chrono::milliseconds timeFor(std::size_t lines, TimePoint now) const;

  private:
    Pace pace_;
    std::optional<TimePoint> clock_;
};

} // namespace quarnasc
