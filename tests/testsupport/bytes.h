// Test helpers: byte strings written as hex, readable comparisons of cells and bytes.
#pragma once

#include "model/cell.h"

#include <QString>
#include <QStringList>
#include <QtTest>

#include <string>
#include <string_view>

namespace quarnasc {

// "03 34 2C 30" -> the four bytes.
inline std::string bytesFromHex(const char* hex) {
    std::string out;
    for (const QString& part : QString::fromLatin1(hex).split(' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        out += static_cast<char>(part.toInt(&ok, 16));
        Q_ASSERT(ok);
    }
    return out;
}

// The bytes as upper-case hex pairs, so that a failed comparison shows every byte.
inline QString hexOf(std::string_view bytes) {
    QStringList parts;
    for (char c : bytes) {
        parts << QString::asprintf("%02X", static_cast<unsigned char>(c));
    }
    return parts.join(' ');
}

inline QString describe(const Cell& cell) {
    return QString::asprintf("[ch %02X fg %d bg %d bold %d underline %d]", cell.ch, cell.fg,
                             cell.bg, cell.bold, cell.underline);
}

// Lets QCOMPARE print cells.
inline char* toString(const Cell& cell) {
    return QTest::toString(describe(cell));
}

} // namespace quarnasc
