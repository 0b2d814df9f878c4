<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
        <source>クリックかドラッグで影を塗る（光はブラシの値）。右クリックか 100 % のブラシで消す。Ctrl+Z で 1 筆戻す。</source>
        <translation>Click or drag to shade (at the brush&apos;s light). Right-click or the 100 % brush to clear. Ctrl+Z undoes a stroke.</translation>
    </message>
    <message>
        <source>%1 W を消費</source>
        <translation>takes up %1 W</translation>
    </message>
    <message>
        <source>%1 W を発電</source>
        <translation>delivers %1 W</translation>
    </message>
    <message>
        <source>ストリング %1 モジュール %2 セル %3
光 %4 %
電圧 %5 V
電流 %6 A（発電中は負）
電力 %7</source>
        <translation>String %1 module %2 cell %3
Light %4 %
Voltage %5 V
Current %6 A (negative while delivering)
Power: %7</translation>
    </message>
    <message>
        <source>動作点でセルが消費する電力 [W]</source>
        <translation>Power each cell takes up at the operating point [W]</translation>
    </message>
    <message>
        <source>−%1
発電</source>
        <translation>−%1
delivers</translation>
    </message>
    <message>
        <source>%1
消費</source>
        <translation>%1
takes up</translation>
    </message>
</context>
<context>
    <name>helvarin::modulewindow::ConditionsPanel</name>
    <message>
        <source>解析ウィンドウのセルに合わせる</source>
        <translation>Follow the analysis window&apos;s cell</translation>
    </message>
    <message>
        <source>解析ウィンドウのパラメータと光と温度が変わるたびに、モジュールのセルもそれに合わせます</source>
        <translation>Whenever the analysis window&apos;s parameters, light or temperature change, the module&apos;s cell changes with them</translation>
    </message>
    <message>
        <source>光と温度</source>
        <translation>Light and Temperature</translation>
    </message>
    <message>
        <source>光の強さ G [W/m²]</source>
        <translation>Irradiance G [W/m²]</translation>
    </message>
    <message>
        <source>セル温度 TC [K]</source>
        <translation>Cell temperature TC [K]</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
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
    <message>
        <source>色の目盛りをこの動作点に合わせる</source>
        <translation>Colour scale fitted to this operating point</translation>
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
        <source>最も熱いセル: ストリング %1 モジュール %2 セル %3、%4 V で %5 W を消費</source>
        <translation>Hottest cell: string %1 module %2 cell %3, dissipating %5 W at %4 V</translation>
    </message>
    <message>
        <source>電力を消費しているセルはありません</source>
        <translation>No cell dissipates power</translation>
    </message>
    <message>
        <source>影を塗る</source>
        <translation>Shading</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直す(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>影をすべて消す</source>
        <translation>Clearing the shade</translation>
    </message>
    <message>
        <source>Voc %1 V、Isc %2 A、最大電力 %3 W（%4 V）。電力の極大 %5 個: %6
動作点 %7 V、%8 A、%9 W。%10（%11）</source>
        <translation>Voc %1 V, Isc %2 A, maximum power %3 W (%4 V). Power maxima (%5): %6
Operating point %7 V, %8 A, %9 W. %10 (%11)</translation>
    </message>
    <message>
        <source>配置を開く(&amp;O)...</source>
        <translation>&amp;Open Layout...</translation>
    </message>
    <message>
        <source>配置を保存(&amp;S)...</source>
        <translation>&amp;Save Layout...</translation>
    </message>
    <message>
        <source>解析ウィンドウのセルに合わせる(&amp;A)</source>
        <translation>Follow the &amp;Analysis Window&apos;s Cell</translation>
    </message>
    <message>
        <source>この光と温度のセル: %1: %2</source>
        <translation>The cell at this light and temperature: %1: %2</translation>
    </message>
    <message>
        <source>bypass: この画面はセルをなるべく等しく分けたグループだけを扱います</source>
        <translation>bypass: this window handles only groups that split the cells as evenly as possible</translation>
    </message>
    <message>
        <source>モジュールの配置</source>
        <translation>Module Layout</translation>
    </message>
    <message>
        <source>今の配置と影は、どのファイルにも保存されていません。開くファイルの配置に置き換えますか？</source>
        <translation>The current layout and shade are saved in no file. Replace them with the layout of the file being opened?</translation>
    </message>
    <message>
        <source>置き換える(&amp;R)</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 を開けません: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>%1 を開きました</source>
        <translation>Opened %1</translation>
    </message>
    <message>
        <source>%1 に保存できませんでした</source>
        <translation>Could not save to %1</translation>
    </message>
    <message>
        <source>%1 に保存しました</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>配置を開く</source>
        <translation>Open Layout</translation>
    </message>
    <message>
        <source>モジュールの配置 (*.json)</source>
        <translation>Module layout (*.json)</translation>
    </message>
    <message>
        <source>配置を保存</source>
        <translation>Save Layout</translation>
    </message>
    <message>
        <source>ノートに「%1」として記録しました</source>
        <translation>Recorded in the notebook as “%1”</translation>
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
        <source>CSV（曲線と極大） (*.csv)</source>
        <translation>CSV, curves and maxima (*.csv)</translation>
    </message>
</context>
</TS>
