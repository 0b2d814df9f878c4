<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>言語 / Language</source>
        <translation>Language</translation>
    </message>
</context>
</TS>
