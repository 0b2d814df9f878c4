<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>SaveDialogs</name>
    <message>
        <source>エクスポート</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png);;SVG 画像 (*.svg)</source>
        <translation>PNG image (*.png);;SVG image (*.svg)</translation>
    </message>
    <message>
        <source>配布資料</source>
        <translation>Handout</translation>
    </message>
    <message>
        <source>PDF（A4 1 ページ） (*.pdf);;PNG 画像 (*.png)</source>
        <translation>PDF (one A4 page) (*.pdf);;PNG image (*.png)</translation>
    </message>
</context>
<context>
    <name>helvarin::kit::StatusLine</name>
    <message>
        <source>%1 に書き出しました</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>%1 に書き出せませんでした</source>
        <translation>Could not export to %1</translation>
    </message>
</context>
</TS>
