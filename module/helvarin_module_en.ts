<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>ModuleExport</name>
    <message>
        <source>点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>曲線</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>極大</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>最大電力点</source>
        <translation>Maximum power point</translation>
    </message>
    <message>
        <source>動作点</source>
        <translation>Operating point</translation>
    </message>
</context>
<context>
    <name>ModuleHandout</name>
    <message>
        <source>太陽電池モジュールの影と I–V 特性 - Helvarin</source>
        <translation>Shade and the I–V characteristic of a solar module - Helvarin</translation>
    </message>
    <message>
        <source>セル: %1</source>
        <translation>Cell: %1</translation>
    </message>
    <message>
        <source>配置: モジュールあたり %1 セル、バイパスダイオード %2 個、ストリングあたり %3 モジュール、並列 %4 ストリング</source>
        <translation>Layout: %1 cells per module, %2 bypass diodes, %3 modules per string, %4 strings in parallel</translation>
    </message>
</context>
<context>
    <name>helvarin::modulewindow::CellMap</name>
    <message>
        <source>D%1
導通</source>
        <translation>D%1
on</translation>
    </message>
    <message>
        <source>セルが消費する電力</source>
        <translation>Power dissipated by each cell</translation>
    </message>
</context>
<context>
    <name>helvarin::modulewindow::LayoutPanel</name>
    <message>
        <source>配置</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>セル数 / モジュール</source>
        <translation>Cells per module</translation>
    </message>
    <message>
        <source>バイパスダイオード</source>
        <translation>Bypass diodes</translation>
    </message>
    <message>
        <source>ダイオードの電圧降下 [V]</source>
        <translation>Diode voltage drop [V]</translation>
    </message>
    <message>
        <source>モジュール数 / ストリング</source>
        <translation>Modules per string</translation>
    </message>
    <message>
        <source>ストリング数</source>
        <translation>Strings</translation>
    </message>
    <message>
        <source>逆方向の降伏</source>
        <translation>Reverse breakdown</translation>
    </message>
    <message>
        <source>降伏電圧 Vbr [V]</source>
        <translation>Breakdown voltage Vbr [V]</translation>
    </message>
    <message>
        <source>係数 b</source>
        <translation>Factor b</translation>
    </message>
    <message>
        <source>指数 m</source>
        <translation>Exponent m</translation>
    </message>
    <message>
        <source>影を塗る</source>
        <translation>Paint the shade</translation>
    </message>
    <message>
        <source>ストリング</source>
        <translation>String</translation>
    </message>
    <message>
        <source>モジュール</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>ブラシの光</source>
        <translation>Brush light</translation>
    </message>
</context>
<context>
    <name>helvarin::modulewindow::ModuleChart</name>
    <message>
        <source>電流</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>電力</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>電力の極大</source>
        <translation>Power maxima</translation>
    </message>
    <message>
        <source>最大電力点</source>
        <translation>MPP</translation>
    </message>
    <message>
        <source>動作点</source>
        <translation>Operating point</translation>
    </message>
    <message>
        <source>電圧 V [V]</source>
        <translation>Voltage V [V]</translation>
    </message>
    <message>
        <source>発電電流 −I [A]</source>
        <translation>Generated current −I [A]</translation>
    </message>
    <message>
        <source>電力 P [W]</source>
        <translation>Power P [W]</translation>
    </message>
</context>
<context>
    <name>helvarin::modulewindow::ModuleWindow</name>
    <message>
        <source>モジュール - Helvarin</source>
        <translation>Module - Helvarin</translation>
    </message>
    <message>
        <source>エクスポート(&amp;E)...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>ノートに記録(&amp;R)</source>
        <translation>&amp;Record in Notebook</translation>
    </message>
    <message>
        <source>閉じる(&amp;W)</source>
        <translation>Close &amp;Window</translation>
    </message>
    <message>
        <source>影をすべて消す(&amp;L)</source>
        <translation>C&amp;lear All Shade</translation>
    </message>
    <message>
        <source>動作点を最大電力点へ(&amp;P)</source>
        <translation>Operating &amp;Point to Maximum Power</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>モジュール(&amp;M)</source>
        <translation>&amp;Module</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>%1%2 W（%3 V）</source>
        <translation>%1%2 W (%3 V)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 に書き出しました</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>%1 に書き出せませんでした</source>
        <translation>Could not export to %1</translation>
    </message>
    <message>
        <source>エクスポート</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png);;SVG 画像 (*.svg);;CSV（曲線と極大） (*.csv)</source>
        <translation>PNG image (*.png);;SVG image (*.svg);;CSV, curves and maxima (*.csv)</translation>
    </message>
    <message>
        <source>最も熱いセル: ストリング %1 モジュール %2 セル %3、%4 V で %5 W を消費</source>
        <translation>Hottest cell: string %1 module %2 cell %3, dissipating %5 W at %4 V</translation>
    </message>
    <message>
        <source>電力を消費しているセルはありません</source>
        <translation>No cell dissipates power</translation>
    </message>
    <message>
        <source>Voc %1 V、Isc %2 A、最大電力 %3 W（%4 V）。電力の極大 %5 個: %6
動作点 %7 V、%8 A、%9 W。%10</source>
        <translation>Voc %1 V, Isc %2 A, maximum power %3 W (%4 V). Power maxima (%5): %6
Operating point %7 V, %8 A, %9 W. %10</translation>
    </message>
    <message>
        <source>配布資料(&amp;H)...</source>
        <translation>&amp;Handout...</translation>
    </message>
    <message>
        <source>セルのプリセット(&amp;C)</source>
        <translation>Preset &amp;Cells</translation>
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
</TS>
