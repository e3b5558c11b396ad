// The core's Windows-1252 table against Qt's own codec, byte by byte and back.
#include "model/windows1252.h"

#include <QStringDecoder>
#include <QtTest>

using namespace quarnasc;

class TestWindows1252 : public QObject {
    Q_OBJECT

  private slots:
    void everyByteAgreesWithQtsCodecAndComesBack() {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i) {
            all[i] = static_cast<char>(i);
        }
        QStringDecoder decoder("windows-1252");
        const QString decoded = decoder.decode(all);
        // Each byte must decode to exactly one UTF-16 unit, or at(i) below would not be the
        // character of byte i.
        QCOMPARE(decoded.size(), 256);
        for (int i = 0; i < 256; ++i) {
            const auto byte = static_cast<std::uint8_t>(i);
            QCOMPARE(characterOf(byte), decoded.at(i).unicode());
            // Going back gives the same byte for all 256, so no two bytes share a character.
            QCOMPARE(byteOf(characterOf(byte)), std::optional<std::uint8_t>(byte));
        }
    }

    void charactersOutsideTheSetHaveNoByte_data() {
        // None of these may simply be narrowed to a byte: cut to eight bits, 0x2580 would give
        // 0x80, and 0x0100 and 0x1F600 would give 0.
        QTest::addColumn<uint>("character");
        QTest::newRow("a block element") << 0x2580u;
        QTest::newRow("a C1 control that Windows-1252 replaces (0x80 is the euro sign)") << 0x80u;
        QTest::newRow("a letter beyond Latin-1") << 0x0100u;
        QTest::newRow("an emoji") << 0x1F600u;
    }

    void charactersOutsideTheSetHaveNoByte() {
        QFETCH(uint, character);
        QCOMPARE(byteOf(character), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestWindows1252)
#include "tst_windows1252.moc"
