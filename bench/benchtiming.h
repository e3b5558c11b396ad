// Timing helpers of the benchmarks: seconds, medians, the report line, and letting the window
// deliver what it has pending.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace quarnasc {

using Clock = std::chrono::steady_clock;

inline double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

inline double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline void report(const char* what, double product, double baseline, const char* goal) {
    std::printf("%-46s product %10.2f us   baseline %10.2f us   ratio %5.2f (goal %s)\n", what,
                product * 1e6, baseline * 1e6, product / baseline, goal);
}

// The i-th of a run of typed x's to target through its key handler, with Home every 60 so that
// the cursor stays in view.
inline void typeAnX(QWidget* target, int i) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(target, &release);
    if (i % 60 == 59) {
        QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
        QApplication::sendEvent(target, &home);
    }
}

// Delivers what the window has pending, paint events included.
inline void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

} // namespace quarnasc
