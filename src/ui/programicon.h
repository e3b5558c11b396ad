// The program's picture, drawn rather than shipped: a small grid of palette colours.
#pragma once

#include <QPixmap>

namespace quarnasc {

QPixmap programPicture();

} // namespace quarnasc
