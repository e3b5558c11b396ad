// The translation unit that the tests' precompiled header (QtTest and Qt Widgets) is made for.
