// The zoom of a view of the picture: 25%, 50%, then 1x to 6x. A screen pixel shows a square of
// picture pixels when zoomed out, and a picture pixel is a square of screen pixels when zoomed in.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace quarnasc {

class Zoom {
  public:
    // Every zoom the view offers, smallest first, in percent.
    static constexpr std::array<int, 8> Steps{25, 50, 100, 200, 300, 400, 500, 600};

    constexpr Zoom() = default;
    // The step nearest to the percentage (a zoom kept by an older version, 1 to 6, is read as
    // that many times).
    static Zoom fromPercent(int percent) {
        if (percent >= 1 && percent <= 6) {
            percent *= 100;
        }
        int best = 0;
        for (std::size_t i = 1; i < Steps.size(); ++i) {
            if (std::abs(Steps[i] - percent) <
                std::abs(Steps[static_cast<std::size_t>(best)] - percent)) {
                best = static_cast<int>(i);
            }
        }
        return Zoom(best);
    }
    static constexpr Zoom smallest() { return Zoom(0); }
    static constexpr Zoom actualSize() { return Zoom(ActualStep); }
    static constexpr Zoom largest() { return Zoom(static_cast<int>(Steps.size()) - 1); }

    int percent() const { return Steps[static_cast<std::size_t>(step_)]; }
    // The zoom steps further in (out when steps is negative), held at the smallest and largest.
    Zoom stepped(int steps) const {
        return Zoom(std::clamp(step_ + steps, 0, static_cast<int>(Steps.size()) - 1));
    }
    // Screen pixels per picture pixel when zoomed in, 1 otherwise.
    int magnification() const { return std::max(1, percent() / 100); }
    // Picture pixels per screen pixel (across and down) when zoomed out, 1 otherwise.
    int reduction() const { return percent() < 100 ? 100 / percent() : 1; }
    double scale() const { return percent() / 100.0; }

    // Picture pixels to screen pixels, rounded down.
    int toScreen(int picture) const { return floorDivide(picture * magnification(), reduction()); }
    QPoint toScreen(const QPoint& p) const { return QPoint(toScreen(p.x()), toScreen(p.y())); }
    QSize toScreen(const QSize& s) const {
        return QSize(toScreen(s.width()), toScreen(s.height()));
    }
    // The screen pixels that show any part of the picture rectangle.
    QRect toScreen(const QRect& r) const {
        return QRect(toScreen(r.topLeft()),
                     QPoint(toScreen(r.right() + 1) + (ceilPart(r.right() + 1) ? 0 : -1),
                            toScreen(r.bottom() + 1) + (ceilPart(r.bottom() + 1) ? 0 : -1)));
    }
    // Screen pixels to the picture pixel they show (the first of their square when zoomed out),
    // rounded down also left of and above the picture, so that -1 stays outside.
    int toPicture(int screen) const { return floorDivide(screen * reduction(), magnification()); }
    QPoint toPicture(const QPoint& p) const { return QPoint(toPicture(p.x()), toPicture(p.y())); }
    QSize toPicture(const QSize& s) const {
        return QSize(toPicture(s.width()), toPicture(s.height()));
    }

    // "Zoom 25%", "Zoom 1x".
    QString text() const {
        return percent() < 100 ? QString("Zoom %1%").arg(percent())
                               : QString("Zoom %1x").arg(percent() / 100);
    }

    bool operator==(const Zoom&) const = default;

  private:
    static constexpr int ActualStep = 2;
    constexpr explicit Zoom(int step) : step_(step) {}
    static int floorDivide(int a, int b) { return a >= 0 ? a / b : (a - b + 1) / b; }
    // Whether picture edge x falls inside a screen pixel rather than on its edge.
    bool ceilPart(int x) const { return (x * magnification()) % reduction() != 0; }

    int step_ = ActualStep;
};

} // namespace quarnasc
