// Sends a written key sequence as real key events: "ab<Left><Del*3>^V" types a and b, presses
// Left, Delete three times and Ctrl+V. Names: Left Right Up Down Home End PgUp PgDn Ins Del BS
// Enter Tab Esc; ^X is Ctrl with a letter or one of @[\]^_; any other character is typed.
#pragma once

#include <QHash>
#include <QtTest>

namespace quarnasc {

inline void sendKey(QWidget* target, Qt::Key key, const QString& text,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
}

inline void sendKeys(QWidget* target, const QString& sequence) {
    static const QHash<QString, Qt::Key> named = {
        {"Left", Qt::Key_Left},   {"Right", Qt::Key_Right},   {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down},   {"Home", Qt::Key_Home},     {"End", Qt::Key_End},
        {"PgUp", Qt::Key_PageUp}, {"PgDn", Qt::Key_PageDown}, {"Ins", Qt::Key_Insert},
        {"Del", Qt::Key_Delete},  {"BS", Qt::Key_Backspace},  {"Enter", Qt::Key_Return},
        {"Tab", Qt::Key_Tab},     {"Esc", Qt::Key_Escape},
    };
    static const QHash<QChar, Qt::Key> controlSymbols = {
        {'@', Qt::Key_At},           {'[', Qt::Key_BracketLeft}, {'\\', Qt::Key_Backslash},
        {']', Qt::Key_BracketRight}, {'^', Qt::Key_AsciiCircum}, {'_', Qt::Key_Underscore},
    };
    for (qsizetype i = 0; i < sequence.size(); ++i) {
        const QChar c = sequence.at(i);
        if (c == '<') {
            const qsizetype end = sequence.indexOf('>', i);
            QStringList parts = sequence.mid(i + 1, end - i - 1).split('*');
            const int count = parts.size() > 1 ? parts[1].toInt() : 1;
            if (!named.contains(parts[0])) {
                qFatal("unknown key name %s", qPrintable(parts[0]));
            }
            for (int n = 0; n < count; ++n) {
                sendKey(target, named.value(parts[0]), QString());
            }
            i = end;
        } else if (c == '^') {
            const QChar what = sequence.at(++i);
            const Qt::Key key =
                what.isLetter() ? static_cast<Qt::Key>(Qt::Key_A + (what.toUpper().unicode() - 'A'))
                                : controlSymbols.value(what);
            sendKey(target, key, QString(), Qt::ControlModifier);
        } else {
            // Printable ASCII has key codes of its own (upper case for letters).
            const Qt::Key key = c.unicode() >= 0x20 && c.unicode() < 0x7F
                                    ? static_cast<Qt::Key>(c.toUpper().unicode())
                                    : Qt::Key_unknown;
            sendKey(target, key, QString(c));
        }
    }
}

} // namespace quarnasc
