// Cells copied from kept glyph tiles, fills and the inverted cursor line written pixel by pixel.
#include "picture/imagesurface.h"

#include <QFontMetrics>
#include <QGlyphRun>

#include <algorithm>
#include <cstring>

namespace quarnasc {
namespace {

constexpr int BoldStyle = 1;
constexpr int UnderlineStyle = 2;
constexpr QRgb Opaque = 0xFF000000u;
// Looks kept before the cache starts afresh: a drawing rarely has more than a few hundred, and
// this bounds the memory at a few megabytes whatever it holds.
constexpr std::size_t MaxGlyphs = 8192;
// The scratch tile is wider and taller than any cell.
constexpr int ScratchSize = 64;

QRgb qRgbOf(Rgb color) {
    return qRgb(color.red, color.green, color.blue);
}

} // namespace

std::size_t ImageSurface::GlyphKeyHash::operator()(const GlyphKey& key) const {
    std::size_t h = key.ch;
    h = h * 1000003u ^ key.font;
    h = h * 1000003u ^ key.brush;
    h = h * 1000003u ^ static_cast<std::size_t>(key.width);
    return h * 31u + static_cast<std::size_t>(key.style);
}

ImageSurface::ImageSurface() = default;

ImageSurface::~ImageSurface() = default;

void ImageSurface::create(const QSize& size, const QFont& font) {
    image_ = QImage(size * scale_, QImage::Format_RGB32);
    origin_ = QPoint(0, 0);
    size_ = size;
    for (int style = 0; style < 4; ++style) {
        fonts_[static_cast<std::size_t>(style)] = font;
        fonts_[static_cast<std::size_t>(style)].setBold((style & BoldStyle) != 0);
        fonts_[static_cast<std::size_t>(style)].setUnderline((style & UnderlineStyle) != 0);
    }
    const QFontMetrics metrics(font);
    ascent_ = metrics.ascent();
    lineHeight_ = metrics.height();
    controlWidth_ = size.width();
    rawFonts_ = {};
    resetGlyphs();
    clear();
}

void ImageSurface::resetGlyphs() {
    glyphs_.clear();
    scratchPainter_.reset();
    scratch_ = QImage(ScratchSize * scale_, std::max(ScratchSize, lineHeight_) * scale_,
                      QImage::Format_RGB32);
    scratchStyle_ = -1;
    scratchWidth_ = -1;
    scratchPen_ = 0;
}

void ImageSurface::showArea(const QPoint& origin, const QSize& size) {
    origin_ = origin;
    size_ = size;
    if (image_.size() != size * scale_) {
        image_ = QImage(size * scale_, QImage::Format_RGB32);
    }
    clear();
}

void ImageSurface::setScale(int scale) {
    if (scale == scale_) {
        return;
    }
    scale_ = scale;
    image_ = QImage(size_ * scale_, QImage::Format_RGB32);
    resetGlyphs();
    clear();
}

std::vector<QRect> ImageSurface::moveArea(const QPoint& origin) {
    const QRect before(origin_, size_);
    const QRect after(origin, size_);
    const QRect kept = before.intersected(after);
    if (kept.isEmpty()) {
        showArea(origin, size_);
        return {after};
    }
    // In the picture's pixels from here on.
    const int s = scale_;
    const QPoint shift = (origin - origin_) * s; // a kept pixel moves by -shift in the picture
    const int width = image_.width();
    // Rows in an order that reads each source row before it is written over.
    const int firstRow = (kept.top() - origin.y()) * s;
    const int lastRow = (kept.bottom() + 1 - origin.y()) * s - 1;
    const int step = shift.y() >= 0 ? 1 : -1;
    std::vector<bool> white(static_cast<std::size_t>(image_.height()), true);
    const int left = (kept.left() - origin.x()) * s;
    const int keptWidth = kept.width() * s;
    for (int y = step > 0 ? firstRow : lastRow; y >= firstRow && y <= lastRow; y += step) {
        const int from = y + shift.y();
        white[static_cast<std::size_t>(y)] = whiteUnwritten_[static_cast<std::size_t>(from)];
        if (white[static_cast<std::size_t>(y)]) {
            continue;
        }
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        const auto* source = reinterpret_cast<const QRgb*>(image_.constScanLine(from));
        std::memmove(line + left, source + left + shift.x(),
                     static_cast<std::size_t>(keptWidth) * sizeof(QRgb));
        std::fill(line, line + left, qRgb(255, 255, 255));
        std::fill(line + left + keptWidth, line + width, qRgb(255, 255, 255));
    }
    whiteUnwritten_ = std::move(white);
    origin_ = origin;
    changed(image_.rect());
    // What came in: the bands above and below the kept part, and those left and right of it.
    std::vector<QRect> exposed;
    if (after.top() < kept.top()) {
        exposed.emplace_back(QPoint(after.left(), after.top()),
                             QPoint(after.right(), kept.top() - 1));
    }
    if (after.bottom() > kept.bottom()) {
        exposed.emplace_back(QPoint(after.left(), kept.bottom() + 1),
                             QPoint(after.right(), after.bottom()));
    }
    if (after.left() < kept.left()) {
        exposed.emplace_back(QPoint(after.left(), kept.top()),
                             QPoint(kept.left() - 1, kept.bottom()));
    }
    if (after.right() > kept.right()) {
        exposed.emplace_back(QPoint(kept.right() + 1, kept.top()),
                             QPoint(after.right(), kept.bottom()));
    }
    return exposed;
}

PixelRect ImageSurface::area() const {
    return PixelRect{origin_.x(), origin_.y(), origin_.x() + size_.width(),
                     origin_.y() + size_.height()};
}

const QImage& ImageSurface::image() const {
    writeWhiteRows(0, image_.height());
    return image_;
}

void ImageSurface::writeWhiteRows(int top, int bottom) const {
    const int from = std::max(top, 0);
    const int to = std::min(bottom, image_.height());
    for (int row = from; row < to; ++row) {
        if (whiteUnwritten_[static_cast<std::size_t>(row)]) {
            auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
            std::fill_n(line, image_.width(), qRgb(255, 255, 255));
            whiteUnwritten_[static_cast<std::size_t>(row)] = false;
        }
    }
}

void ImageSurface::drawOn(QPainter& painter, const QRect& screen, const Zoom& zoom) const {
    if (zoom.reduction() > 1) {
        drawReduced(painter, screen, zoom.reduction());
        return;
    }
    // Screen (logical) pixels a pixel of the picture takes: 1 at the scale the picture was
    // painted for, 1/2 on a screen of two device pixels to a logical one (each picture pixel a
    // device pixel), more where the view magnifies a picture painted smaller.
    const double perPixel = static_cast<double>(zoom.magnification()) / scale_;
    const QRect drawingSource(zoom.toPicture(screen.topLeft()),
                              zoom.toPicture(screen.bottomRight()));
    const QRect area =
        QRect(drawingSource.topLeft() * scale_ - origin_ * scale_,
              QSize(drawingSource.width() * scale_, drawingSource.height() * scale_))
            .intersected(image_.rect());
    const auto written = [this](int row) {
        return !whiteUnwritten_[static_cast<std::size_t>(row)];
    };
    for (int row = area.top(); row <= area.bottom();) {
        if (!written(row)) {
            ++row;
            continue;
        }
        int last = row;
        while (last < area.bottom() && written(last + 1)) {
            ++last;
        }
        const QRect part(area.left(), row, area.width(), last - row + 1);
        const QPointF at = QPointF(part.topLeft() + origin_ * scale_) * perPixel;
        painter.drawImage(QRectF(at, QSizeF(part.size()) * perPixel), image_, QRectF(part));
        row = last + 1;
    }
}

// Each screen pixel is the mean of the d x d picture pixels it stands for, so that thin strokes
// and small glyphs stay visible as shades instead of vanishing between sampled pixels. What the
// picture does not hold, or holds still white, counts as white.
void ImageSurface::drawReduced(QPainter& painter, const QRect& screen, int d) const {
    QImage shown(screen.size(), QImage::Format_RGB32);
    const int count = d * d;
    std::vector<int> sums(static_cast<std::size_t>(screen.width()) * 3);
    // White pixels counted for each screen pixel of the row, beside and in the rows not held.
    std::vector<int> whites(static_cast<std::size_t>(screen.width()));
    for (int y = 0; y < screen.height(); ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        std::fill(whites.begin(), whites.end(), 0);
        int whiteCount = 0;
        for (int k = 0; k < d; ++k) {
            const int row = (screen.top() + y) * d + k - origin_.y();
            const bool held = row >= 0 && row < image_.height() &&
                              !whiteUnwritten_[static_cast<std::size_t>(row)];
            if (!held) {
                ++whiteCount;
                continue;
            }
            const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(row));
            for (int x = 0; x < screen.width(); ++x) {
                int* sum = &sums[static_cast<std::size_t>(x) * 3];
                for (int j = 0; j < d; ++j) {
                    const int column = (screen.left() + x) * d + j - origin_.x();
                    if (column < 0 || column >= image_.width()) {
                        ++whites[static_cast<std::size_t>(x)];
                        continue;
                    }
                    const QRgb pixel = line[column];
                    sum[0] += qRed(pixel);
                    sum[1] += qGreen(pixel);
                    sum[2] += qBlue(pixel);
                }
            }
        }
        auto* out = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            const int white = 255 * (whiteCount * d + whites[static_cast<std::size_t>(x)]);
            const int* sum = &sums[static_cast<std::size_t>(x) * 3];
            out[x] =
                qRgb((sum[0] + white) / count, (sum[1] + white) / count, (sum[2] + white) / count);
        }
    }
    painter.drawImage(screen.topLeft(), shown);
}

void ImageSurface::changed(const QRect& rect) {
    if (changed_) {
        // The drawing pixels that the picture's pixels show.
        const QRect drawing(QPoint(rect.left() / scale_, rect.top() / scale_),
                            QPoint(rect.right() / scale_, rect.bottom() / scale_));
        changed_(drawing.translated(origin_));
    }
}

void ImageSurface::setFontColor(Rgb color) {
    fontColor_ = qRgbOf(color);
}

void ImageSurface::setFontStyle(bool bold, bool underline) {
    style_ = (bold ? BoldStyle : 0) | (underline ? UnderlineStyle : 0);
}

void ImageSurface::setBrushColor(Rgb color) {
    brushColor_ = qRgbOf(color);
}

namespace {

// A block element (U+2580..U+259F but the shades) as up to four boxes in eighths of the cell:
// left, top, right, bottom. Painted as boxes, blocks tile without the seams a glyph leaves where
// it falls short of the cell's edges.
struct Eighths {
    int left;
    int top;
    int right;
    int bottom;
};

std::vector<Eighths> blockBoxes(char32_t ch) {
    if (ch >= 0x2581 && ch <= 0x2588) { // lower one eighth .. full block
        return {{0, 8 - static_cast<int>(ch - 0x2580), 8, 8}};
    }
    if (ch >= 0x2589 && ch <= 0x258F) { // left seven eighths .. left one eighth
        return {{0, 0, 8 - static_cast<int>(ch - 0x2588), 8}};
    }
    constexpr Eighths TopLeft{0, 0, 4, 4};
    constexpr Eighths TopRight{4, 0, 8, 4};
    constexpr Eighths BottomLeft{0, 4, 4, 8};
    constexpr Eighths BottomRight{4, 4, 8, 8};
    switch (ch) {
    case 0x2580:
        return {{0, 0, 8, 4}};
    case 0x2590:
        return {{4, 0, 8, 8}};
    case 0x2594:
        return {{0, 0, 8, 1}};
    case 0x2595:
        return {{7, 0, 8, 8}};
    case 0x2596:
        return {BottomLeft};
    case 0x2597:
        return {BottomRight};
    case 0x2598:
        return {TopLeft};
    case 0x2599:
        return {TopLeft, BottomLeft, BottomRight};
    case 0x259A:
        return {TopLeft, BottomRight};
    case 0x259B:
        return {TopLeft, TopRight, BottomLeft};
    case 0x259C:
        return {TopLeft, TopRight, BottomRight};
    case 0x259D:
        return {TopRight};
    case 0x259E:
        return {TopRight, BottomLeft};
    case 0x259F:
        return {TopRight, BottomLeft, BottomRight};
    default:
        return {};
    }
}

} // namespace

const std::vector<QRgb>& ImageSurface::glyph(const GlyphKey& key) {
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
        return found->second;
    }
    // The bound is on pixels: a look kept at the zoom takes scale x scale times as many.
    if (glyphs_.size() >= MaxGlyphs / static_cast<std::size_t>(scale_ * scale_)) {
        glyphs_.clear();
    }
    if (!scratchPainter_) {
        scratchPainter_ = std::make_unique<QPainter>(&scratch_);
        // Glyphs are laid out as at 1x and drawn at the scale: crisp, in the same place.
        scratchPainter_->scale(scale_, scale_);
    }
    const int tileWidth = key.width * scale_;
    const int tileHeight = lineHeight_ * scale_;
    QPainter& painter = *scratchPainter_;
    if (scratchStyle_ != key.style) {
        painter.setFont(fonts_[static_cast<std::size_t>(key.style)]);
        scratchStyle_ = key.style;
    }
    // A glyph wider than its cell (from a fallback font, say) is cut at the cell's edges
    // rather than drawn over its neighbours.
    if (scratchWidth_ != key.width) {
        painter.setClipRect(QRect(0, 0, key.width, lineHeight_));
        scratchWidth_ = key.width;
    }
    if (scratchPen_ != key.font) {
        painter.setPen(QColor::fromRgb(key.font));
        scratchPen_ = key.font;
    }
    for (int y = 0; y < tileHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(scratch_.scanLine(y));
        std::fill_n(line, tileWidth, key.brush);
    }
    // A character of the drawing font is drawn as its glyph, without laying out text; one it
    // lacks, or an underlined one, goes through drawText, which finds a fallback font and draws
    // the underline.
    std::optional<QRawFont>& kept = rawFonts_[static_cast<std::size_t>(key.style)];
    if (!kept) {
        kept = QRawFont::fromFont(fonts_[static_cast<std::size_t>(key.style)]);
    }
    const QRawFont& raw = *kept;
    const QString text = QString::fromUcs4(&key.ch, 1);
    if (const std::vector<Eighths> boxes = blockBoxes(key.ch); !boxes.empty()) {
        // In picture pixels, so that the boxes meet at every scale.
        const auto at = [](int eighths, int size) { return (eighths * size + 4) / 8; };
        for (const Eighths& box : boxes) {
            const int left = at(box.left, tileWidth);
            const int right = at(box.right, tileWidth);
            for (int y = at(box.top, tileHeight); y < at(box.bottom, tileHeight); ++y) {
                auto* line = reinterpret_cast<QRgb*>(scratch_.scanLine(y));
                std::fill(line + left, line + right, key.font);
            }
        }
        if ((key.style & UnderlineStyle) != 0) {
            painter.drawText(QPoint(0, ascent_), QString(" ")); // the underline alone
        }
        return keep(key, tileWidth, tileHeight);
    }
    const QList<quint32> indexes =
        (key.style & UnderlineStyle) == 0 && raw.isValid() && raw.supportsCharacter(key.ch)
            ? raw.glyphIndexesForString(text)
            : QList<quint32>{};
    if (indexes.size() == 1 && indexes.front() != 0) {
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(indexes);
        run.setPositions({QPointF(0, ascent_)});
        painter.drawGlyphRun(QPointF(0, 0), run);
    } else {
        painter.drawText(QPoint(0, ascent_), text);
    }
    return keep(key, tileWidth, tileHeight);
}

const std::vector<QRgb>& ImageSurface::keep(const GlyphKey& key, int tileWidth, int tileHeight) {
    std::vector<QRgb> pixels(static_cast<std::size_t>(tileWidth * tileHeight));
    for (int y = 0; y < tileHeight; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch_.constScanLine(y));
        std::copy_n(line, tileWidth, pixels.begin() + static_cast<std::ptrdiff_t>(y * tileWidth));
    }
    return glyphs_.emplace(key, std::move(pixels)).first->second;
}

void ImageSurface::textOut(int drawingX, int drawingY, int width, char32_t ch) {
    const int x = (drawingX - origin_.x()) * scale_;
    const int y = (drawingY - origin_.y()) * scale_;
    const int tileWidth = width * scale_;
    const QRect box = QRect(x, y, tileWidth, lineHeight_ * scale_).intersected(image_.rect());
    if (box.isEmpty() || width > ScratchSize) {
        return;
    }
    const std::vector<QRgb>& pixels = glyph(GlyphKey{ch, fontColor_, brushColor_, width, style_});
    writeWhiteRows(box.top(), box.bottom() + 1);
    for (int row = box.top(); row <= box.bottom(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
        const QRgb* from = pixels.data() + (row - y) * tileWidth + (box.left() - x);
        std::memcpy(line + box.left(), from, static_cast<std::size_t>(box.width()) * sizeof(QRgb));
    }
    changed(box);
}

void ImageSurface::fillRect(int drawingLeft, int drawingTop, int drawingRight, int drawingBottom) {
    const int left = (drawingLeft - origin_.x()) * scale_;
    const int top = (drawingTop - origin_.y()) * scale_;
    const int right = (drawingRight - origin_.x()) * scale_;
    const int bottom = (drawingBottom - origin_.y()) * scale_;
    const QRect area =
        QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(image_.rect());
    if (right <= left || bottom <= top || area.isEmpty()) {
        return;
    }
    writeWhiteRows(area.top(), area.bottom() + 1);
    for (int row = area.top(); row <= area.bottom(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
        std::fill(line + area.left(), line + area.right() + 1, brushColor_);
    }
    changed(area);
}

void ImageSurface::clear() {
    whiteUnwritten_.assign(static_cast<std::size_t>(image_.height()), true);
    changed(image_.rect());
}

void ImageSurface::invertVerticalLine(int drawingX, int drawingTop, int drawingBottom) {
    const int x = (drawingX - origin_.x()) * scale_;
    const int top = (drawingTop - origin_.y()) * scale_;
    const int bottom = (drawingBottom - origin_.y()) * scale_;
    if (x < 0 || x >= image_.width()) {
        return;
    }
    const int from = std::max(top, 0);
    const int to = std::min(bottom, image_.height());
    const int columns = std::min(scale_, image_.width() - x);
    writeWhiteRows(from, to);
    for (int y = from; y < to; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int column = x; column < x + columns; ++column) {
            line[column] = ~line[column] | Opaque;
        }
    }
    changed(QRect(x, top, columns, bottom - top));
}

} // namespace quarnasc
