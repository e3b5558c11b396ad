// The sender's penalty clock.
#include "irc/pacing.h"

#include <algorithm>
#include <charconv>

namespace quarnasc {

std::optional<Pace> paceNamed(std::string_view name) {
    if (name == "any") {
        return Pace::anyNetwork();
    }
    if (name == "fast") {
        return Pace::fast();
    }
    if (name == "own") {
        return Pace::ownServer();
    }
    int milliseconds = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), milliseconds);
    if (error != std::errc() || end != name.data() + name.size() || milliseconds < 0 ||
        milliseconds > 60000) {
        return std::nullopt;
    }
    return Pace::custom(std::chrono::milliseconds(milliseconds));
}

PacedQueue::TimePoint PacedQueue::nextAt(TimePoint now) const {
    if (!clock_ || pace_.interval.count() == 0) {
        return now;
    }
    // The clock may run ahead of now by burst - 1 intervals: then the next line waits.
    const auto allowed = pace_.interval * std::max(pace_.burst - 1, 0);
    return std::max(now, *clock_ - allowed);
}

void PacedQueue::sent(TimePoint now) {
    clock_ = std::max(clock_.value_or(now), now) + pace_.interval;
}

std::chrono::milliseconds PacedQueue::timeFor(std::size_t lines, TimePoint now) const {
    if (lines == 0 || pace_.interval.count() == 0) {
        return std::chrono::milliseconds(0);
    }
    // Sent as soon as each may go, the clock moves on by one interval a line from where it is
    // (now at the earliest), and the last line goes when the clock is a burst short of it.
    const TimePoint clock = std::max(clock_.value_or(now), now);
    const auto allowed = pace_.interval * std::max(pace_.burst - 1, 0);
    const TimePoint last = clock + pace_.interval * static_cast<long long>(lines - 1) - allowed;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::max<TimePoint>(last, now) -
                                                                 now);
}

} // namespace quarnasc
