// A picture that keeps its pixels, painted through the Surface port: the drawing surface of
// the window, and of every export of the drawing.
#pragma once

#include "picture/zoom.h"
#include "render/ports.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace quarnasc {

// Cells are the hot path: each distinct look of a cell (character, colours, style, width) is
// drawn once with QPainter into a scratch tile and kept; every later cell of that look is a copy
// of the kept pixels, which are exactly those drawText gave. Fills and the cursor line write
// pixels directly. No painter is ever left open on the picture, so a copy of it taken at any
// time keeps what it showed then.
//
// A cleared row is white without being written: it is filled the first time something is
// painted on it or the whole picture is asked for. Most rows of a new drawing stay blank, so
// their memory is never touched and clearing costs nothing per pixel.
class ImageSurface : public Surface {
  public:
    ImageSurface();
    ~ImageSurface() override;
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

    // Makes the picture, white, at the given size, with the font that cells are drawn in.
    void create(const QSize& size, const QFont& font);
    // Makes the picture hold the part of the drawing at origin of the given size, all white
    // (the glyphs and font are kept): what the window shows of a large canvas.
    void showArea(const QPoint& origin, const QSize& size);
    // Each drawing pixel as scale x scale pixels of the picture, glyphs drawn at that size (so
    // that a zoomed view shows crisp text with the cells where they are at 1x); the picture
    // becomes white. Coordinates everywhere stay drawing pixels.
    void setScale(int scale);
    int scale() const { return scale_; }
    QPoint origin() const { return origin_; }
    // Moves the part held to the same size at origin, keeping the pixels of the part both
    // share; what comes into it is white. Returns the rectangles of the drawing that came in,
    // for painting.
    std::vector<QRect> moveArea(const QPoint& origin);
    // The whole picture, every row filled in (scale times the size).
    const QImage& image() const;
    // The part of the drawing held, in drawing pixels.
    QSize size() const { return size_; }
    // Draws the screen part of the drawing at the zoom (screen pixels are drawing pixels at the
    // zoom), as far as the picture holds it, onto a painter whose target is already white,
    // leaving out the rows that are still white when zoomed in.
    void drawOn(QPainter& painter, const QRect& screen, const Zoom& zoom) const;
    // Told of every part of the drawing that changed on the picture.
    void setChanged(std::function<void(const QRect&)> changed) { changed_ = std::move(changed); }
    // The width the port reports: that of the control that shows the picture.
    void setControlWidth(int width) { controlWidth_ = width; }
    // How many looks of a cell are kept; for tests and benchmarks.
    std::size_t keptGlyphs() const { return glyphs_.size(); }

    void setFontColor(Rgb color) override;
    void setFontStyle(bool bold, bool underline) override;
    void setBrushColor(Rgb color) override;
    void textOut(int x, int y, int width, char32_t ch) override;
    void fillRect(int left, int top, int right, int bottom) override;
    void clear() override;
    void invertVerticalLine(int x, int top, int bottom) override;
    int width() const override { return controlWidth_; }
    PixelRect area() const override;

  private:
    struct GlyphKey {
        char32_t ch;
        QRgb font;
        QRgb brush;
        int width;
        int style; // bit 0 bold, bit 1 underline

        bool operator==(const GlyphKey&) const = default;
    };
    struct GlyphKeyHash {
        std::size_t operator()(const GlyphKey& key) const;
    };

    // The pixels of a cell of this look, drawn on first use.
    const std::vector<QRgb>& glyph(const GlyphKey& key);
    // Keeps the scratch tile's pixels as the look of key.
    const std::vector<QRgb>& keep(const GlyphKey& key, int tileWidth, int tileHeight);
    void changed(const QRect& rect);
    // drawOn when each screen pixel stands for d x d drawing pixels.
    void drawReduced(QPainter& painter, const QRect& screen, int d) const;
    // Fills the rows from top up to bottom (not included) that are white but not yet written.
    void writeWhiteRows(int top, int bottom) const;
    // Forgets the kept looks and makes the scratch tile for the scale.
    void resetGlyphs();

    // Mutable because image() writes the rows still white before handing the picture out.
    mutable QImage image_;
    // The drawing pixel at the picture's top-left corner, the drawing pixels held, and the
    // picture's pixels per drawing pixel.
    QPoint origin_;
    QSize size_;
    int scale_ = 1;
    // For each row: white, but not yet written.
    mutable std::vector<bool> whiteUnwritten_;
    // The four styles of the drawing font (plain, bold, underlined, both), made once.
    std::array<QFont, 4> fonts_;
    // The same, as raw fonts for drawing glyphs directly; made on first use.
    std::array<std::optional<QRawFont>, 4> rawFonts_;
    int ascent_ = 0;
    int lineHeight_ = 0;
    QRgb fontColor_ = 0xFF000000;
    QRgb brushColor_ = 0xFFFFFFFF;
    int style_ = 0;
    int controlWidth_ = 0;
    std::function<void(const QRect&)> changed_;

    std::unordered_map<GlyphKey, std::vector<QRgb>, GlyphKeyHash> glyphs_;
    // Where new looks are drawn, with the painter that stays open on it.
    QImage scratch_;
    std::unique_ptr<QPainter> scratchPainter_;
    // What the scratch painter is set to, so that only changes are set.
    int scratchStyle_ = -1;
    int scratchWidth_ = -1;
    QRgb scratchPen_ = 0;
};

} // namespace quarnasc
