<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A translation made for the tests: one menu and one tool in French, the rest left English. -->
<TS version="2.1" language="fr">
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>&amp;Brush</source>
        <translation>&amp;Pinceau</translation>
    </message>
</context>
</TS>
