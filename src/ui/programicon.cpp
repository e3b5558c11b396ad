// A 32 x 32 picture of four by four coloured cells, some with a letter of "QA".
#include "ui/programicon.h"

#include "picture/drawingpicture.h"
#include "ui/colors.h"

#include <QPainter>

namespace quarnasc {

QPixmap programPicture() {
    QPixmap picture(32, 32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int i = 0; i < BasicColorCount; ++i) {
        painter.fillRect((i % 4) * 8, (i / 4) * 8, 8, 8,
                         toQColor(PaletteColors[static_cast<std::size_t>(i)]));
    }
    // The drawing's own bold font, which the window loads anyway.
    QFont font = drawingFont();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.fillRect(4, 8, 24, 16, Qt::black);
    painter.drawText(QRect(4, 8, 24, 16), Qt::AlignCenter, "QA");
    return picture;
}

} // namespace quarnasc
