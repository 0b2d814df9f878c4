<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AnalysisHandout</name>
    <message>
        <source>太陽電池の I–V 特性 - Helvarin</source>
        <translation>The I–V characteristic of a solar cell - Helvarin</translation>
    </message>
    <message>
        <source>%1 K（セルの T）</source>
        <translation>%1 K (the cell&apos;s T)</translation>
    </message>
    <message>
        <source>条件: 光 %1 W/m²、セル温度 %2、材料 %3</source>
        <translation>Conditions: light %1 W/m², cell temperature %2, material %3</translation>
    </message>
    <message>
        <source>格子の %1: %2</source>
        <translation>The grid&apos;s %1: %2</translation>
    </message>
</context>
<context>
    <name>FigureRows</name>
    <message>
        <source>特性値</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>単位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>厳密解</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>メイン画面の格子</source>
        <translation>Main window&apos;s grid</translation>
    </message>
    <message>
        <source>差（厳密解－格子）</source>
        <translation>Difference (exact − grid)</translation>
    </message>
    <message>
        <source>電圧 V [V]</source>
        <translation>Voltage V [V]</translation>
    </message>
    <message>
        <source>電流 I [A]</source>
        <translation>Current I [A]</translation>
    </message>
    <message>
        <source>100 % を超える効率は、S がこの電流を出した電池の面積でないときに出ます</source>
        <translation>An efficiency above 100 % comes from an S that is not the area of the cell that gave this current</translation>
    </message>
    <message>
        <source>ありえない値</source>
        <translation>not physical</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>言語 / Language</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>数値を入力したら「Go!]を</source>
        <translation>Enter the values, then</translation>
    </message>
    <message>
        <source>クリック</source>
        <translation>click &quot;Go!&quot;.</translation>
    </message>
    <message>
        <source>理想の太陽電池の等価回路図</source>
        <translation>Equivalent circuit of an ideal solar cell</translation>
    </message>
    <message>
        <source>～数値結果～</source>
        <translation>– Results –</translation>
    </message>
    <message>
        <source>注）100mW/ｃ㎡の光を照射したとき</source>
        <translation>Note: under 100 mW/cm² of light</translation>
    </message>
    <message>
        <source>～参考～</source>
        <translation>– Reference –</translation>
    </message>
    <message>
        <source>数値入力</source>
        <translation>Input values</translation>
    </message>
    <message>
        <source>ｎ  </source>
        <translation>n  </translation>
    </message>
    <message>
        <source>[ｃ㎡]</source>
        <translation>[cm²]</translation>
    </message>
    <message>
        <source>[A/c㎡]</source>
        <translation>[A/cm²]</translation>
    </message>
    <message>
        <source>数値結果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>LessonLink</name>
    <message>
        <source>リンクの「%1」は読めません。リンクを使わずに開きます。</source>
        <translation>The link&apos;s “%1” cannot be read. The page opens without it.</translation>
    </message>
    <message>
        <source>答えを見る</source>
        <translation>Show answers</translation>
    </message>
    <message>
        <source>リンクのモジュールの配置は読めません（%1）。リンクを使わずに開きます。</source>
        <translation>The link&apos;s module layout cannot be read (%1). The page opens without it.</translation>
    </message>
    <message>
        <source>リンクの「%1」は使えません。%2 リンクを使わずに開きます。</source>
        <translation>The link&apos;s “%1” cannot be used. %2 The page opens without it.</translation>
    </message>
</context>
<context>
    <name>ModuleHandout</name>
    <message>
        <source>太陽電池モジュールの影と I–V 特性 - Helvarin</source>
        <translation>Shade and the I–V characteristic of a solar module - Helvarin</translation>
    </message>
    <message>
        <source>配置: モジュールあたり %1 セル、バイパスダイオード %2 個、ストリングあたり %3 モジュール、並列 %4 ストリング</source>
        <translation>Layout: %1 cells per module, %2 bypass diodes, %3 modules per string, %4 strings in parallel</translation>
    </message>
</context>
<context>
    <name>NotebookRows</name>
    <message>
        <source>色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>格子 </source>
        <translation>Grid </translation>
    </message>
    <message>
        <source>厳密 </source>
        <translation>Exact </translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>組</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>厳密解: %1</source>
        <translation>Exact solution: %1</translation>
    </message>
    <message>
        <source>厳密解なし: </source>
        <translation>No exact solution: </translation>
    </message>
    <message>
        <source>エラー: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Run</translation>
    </message>
</context>
<context>
    <name>NotebookSaving</name>
    <message>
        <source>Helvarin ノート (*.helvarin);;すべてのファイル (*)</source>
        <translation>Helvarin notebooks (*.helvarin);;All files (*)</translation>
    </message>
    <message>
        <source>ノートに名前を付けて保存</source>
        <translation>Save Notebook As</translation>
    </message>
    <message>
        <source>ノートを保存できません</source>
        <translation>Cannot save the notebook</translation>
    </message>
</context>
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
    <name>TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>グラフ消去(&amp;C)</source>
        <translation>&amp;Clear Chart</translation>
    </message>
    <message>
        <source>解析ウィンドウ(&amp;A)...</source>
        <translation>&amp;Analysis Window...</translation>
    </message>
    <message>
        <source>終了？</source>
        <translation>Exit?</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>UndeterminedFigures</name>
    <message>
        <source>格子では、次の値を決められませんでした（結果の欄は「－」です）。

</source>
        <translation>The grid could not determine these figures (their result boxes show &quot;－&quot;).

</translation>
    </message>
    <message>
        <source>解析ウィンドウで見る</source>
        <translation>Show in Analysis Window</translation>
    </message>
</context>
<context>
    <name>WindowTexts</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>エクスポート(&amp;E)...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>配布資料(&amp;H)...</source>
        <translation>&amp;Handout...</translation>
    </message>
    <message>
        <source>閉じる(&amp;W)</source>
        <translation>Close &amp;Window</translation>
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
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>セル: %1</source>
        <translation>Cell: %1</translation>
    </message>
    <message>
        <source>%1 に保存しました</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>%1 に書き出しました</source>
        <translation>Exported to %1</translation>
    </message>
</context>
<context>
    <name>analysis</name>
    <message>
        <source>解析 - Helvarin</source>
        <translation>Analysis - Helvarin</translation>
    </message>
    <message>
        <source>電流 I [mA]</source>
        <translation>Current I [mA]</translation>
    </message>
    <message>
        <source>出力電力 P = −V·I [mW]</source>
        <translation>Output power P = −V·I [mW]</translation>
    </message>
    <message>
        <source>厳密解</source>
        <translation>Exact solution</translation>
    </message>
    <message>
        <source>メイン画面の格子の点</source>
        <translation>Main window&apos;s grid points</translation>
    </message>
    <message>
        <source>|I| 光照射</source>
        <translation>|I| illuminated</translation>
    </message>
    <message>
        <source>|I| 暗状態</source>
        <translation>|I| dark</translation>
    </message>
    <message>
        <source>Jo·S·exp(qV/nkT)（傾き q/nkT、切片 Jo·S）</source>
        <translation>Jo·S·exp(qV/nkT) (slope q/nkT, intercept Jo·S)</translation>
    </message>
    <message>
        <source>片対数</source>
        <translation>Semi-log</translation>
    </message>
    <message>
        <source>基準のセル（1000 W/m²、T）</source>
        <translation>Reference cell (1000 W/m², T)</translation>
    </message>
</context>
<context>
    <name>classic</name>
    <message>
        <source>・</source>
        <translation> and </translation>
    </message>
    <message>
        <source>電流が 0 以上の点が格子に見つからないまま、右端の %1 V に達しました。</source>
        <translation>The grid reached its right edge at %1 V without finding a point with a current of 0 or above.</translation>
    </message>
    <message>
        <source>電流 0 の近く（±0.1 mA 以内）に、曲線上と認められた格子点がありませんでした。</source>
        <translation>No grid point accepted as on the curve lies near zero current (within ±0.1 mA).</translation>
    </message>
    <message>
        <source>±0.1 mA の帯が %1 V から %2 V まで広がり、格子の Voc %3 V は厳密な Voc から 10 % より離れています。</source>
        <translation>The ±0.1 mA band spreads from %1 V to %2 V, and the grid&apos;s Voc of %3 V lies more than 10 % from the exact Voc.</translation>
    </message>
    <message>
        <source>0 V の列に、曲線上と認められた格子点がありませんでした。</source>
        <translation>No grid point accepted as on the curve lies in the 0 V column.</translation>
    </message>
    <message>
        <source>Isc が求まらないので、最大電力点を探せません。</source>
        <translation>Without Isc, the maximum power point cannot be searched for.</translation>
    </message>
    <message>
        <source>電力を取り出せる点（V &gt; 0, I &lt; 0）が格子にありませんでした。</source>
        <translation>The grid has no point that delivers power (V &gt; 0, I &lt; 0).</translation>
    </message>
    <message>
        <source>格子の右端 %1 V まで電力が増え続け、最大電力点は格子の外にあります。</source>
        <translation>The power keeps rising up to the grid&apos;s right edge at %1 V: the maximum power point lies outside the grid.</translation>
    </message>
    <message>
        <source>%1 が求まらないので、FF も出せません。</source>
        <translation>Without %1, FF cannot be given either.</translation>
    </message>
    <message>
        <source>Pmax が求まらないので、η も出せません。</source>
        <translation>Without Pmax, η cannot be given either.</translation>
    </message>
    <message>
        <source>格子で得た Voc・Isc・Pmax からは、0 より大きく 1 以下の FF になりません。</source>
        <translation>The grid&apos;s Voc, Isc and Pmax give no FF above 0 and at most 1.</translation>
    </message>
    <message>
        <source>面積 S が 0 以下か小さすぎて、η を出せません。</source>
        <translation>The cell area S is 0 or less, or too small, to give η.</translation>
    </message>
    <message>
        <source>電流が負の点が格子になく、電流 0 の両側で傾きをとれません。</source>
        <translation>The grid has no point with a negative current, so the slope cannot be taken on both sides of zero current.</translation>
    </message>
    <message>
        <source>−0.01 V 付近に曲線上と認められた格子点がなく、0 V の両側で傾きをとれません。</source>
        <translation>No grid point accepted as on the curve lies near −0.01 V, so the slope cannot be taken on both sides of 0 V.</translation>
    </message>
    <message>
        <source>電流が正の点が格子になく、電流 0 の両側で傾きをとれません。</source>
        <translation>The grid has no point with a positive current, so the slope cannot be taken on both sides of zero current.</translation>
    </message>
    <message>
        <source>+0.01 V 付近に曲線上と認められた格子点がなく、0 V の両側で傾きをとれません。</source>
        <translation>No grid point accepted as on the curve lies near +0.01 V, so the slope cannot be taken on both sides of 0 V.</translation>
    </message>
    <message>
        <source>−0.01 V と +0.01 V の電流が格子の同じ行（0.0001 mA 刻み）に入り、傾きが出ません。</source>
        <translation>The currents at −0.01 V and +0.01 V fall in the same row of the grid (0.0001 mA steps), so there is no slope.</translation>
    </message>
    <message>
        <source>%1厳密な %2 は %3 で、格子の下端 %4 mA より下にあります。</source>
        <translation>%1 The exact %2 is %3, below the grid&apos;s lower edge of %4 mA.</translation>
    </message>
    <message>
        <source>%1厳密な %2 は %3 で、格子の上端 %4 mA より上にあります。</source>
        <translation>%1 The exact %2 is %3, above the grid&apos;s upper edge of %4 mA.</translation>
    </message>
    <message>
        <source>%1厳密な %2 は %3 で、格子の右端より先にあります。</source>
        <translation>%1 The exact %2 is %3, beyond the grid&apos;s right edge.</translation>
    </message>
    <message>
        <source>%1厳密な %2 は %3 です。</source>
        <translation>%1 The exact %2 is %3.</translation>
    </message>
    <message>
        <source>%1厳密解でも、このセルに %2 はありません。</source>
        <translation>%1 Even the exact solution gives this cell no %2.</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>&apos;%1&apos; は浮動小数点数ではありません</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>0 による浮動小数点数除算</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>不正な浮動小数点数演算命令</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>浮動小数点数のオーバーフロー</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
</context>
<context>
    <name>conditions</name>
    <message>
        <source>メイン画面の既定のセル</source>
        <translation>The main window&apos;s default cell</translation>
    </message>
    <message>
        <source>結晶シリコンセル (4 cm²、PERL)</source>
        <translation>Crystalline silicon cell (4 cm², PERL)</translation>
    </message>
    <message>
        <source>60 セルモジュールの 1 セル (多結晶 Si)</source>
        <translation>One cell of a 60-cell module (multicrystalline Si)</translation>
    </message>
    <message>
        <source>GaAs 薄膜セル (1 cm²)</source>
        <translation>GaAs thin-film cell (1 cm²)</translation>
    </message>
    <message>
        <source>ペロブスカイトセル (1 cm²)</source>
        <translation>Perovskite cell (1 cm²)</translation>
    </message>
    <message>
        <source>シリコン (Si)</source>
        <translation>Silicon (Si)</translation>
    </message>
    <message>
        <source>ガリウムヒ素 (GaAs)</source>
        <translation>Gallium arsenide (GaAs)</translation>
    </message>
    <message>
        <source>テルル化カドミウム (CdTe)</source>
        <translation>Cadmium telluride (CdTe)</translation>
    </message>
    <message>
        <source>鉛ハライドペロブスカイト</source>
        <translation>Lead halide perovskite</translation>
    </message>
    <message>
        <source>カスタム</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>光の強さは %1 W/m² 以上 %2 W/m² 以下の数です (暗いセルは Jph 0 で表します)。</source>
        <translation>The irradiance is a number from %1 to %2 W/m² (a dark cell has Jph 0).</translation>
    </message>
    <message>
        <source>セル温度は %1 K 以上 %2 K 以下の数です。</source>
        <translation>The cell temperature is from %1 K to %2 K.</translation>
    </message>
    <message>
        <source>バンドギャップ Eg は 0 eV より大きく %1 eV 以下の数です。</source>
        <translation>The band gap Eg is above 0 eV and at most %1 eV.</translation>
    </message>
    <message>
        <source>バンドギャップの温度係数 s は %1 /K 以上 %2 /K 以下の数です (変換の式が成り立つ範囲)。</source>
        <translation>The band gap&apos;s temperature coefficient s is a number from %1 to %2 /K (where the translation holds).</translation>
    </message>
    <message>
        <source>光電流の温度係数 α は %1 /K 以上 %2 /K 以下の数です (変換の式が成り立つ範囲)。</source>
        <translation>The photocurrent&apos;s temperature coefficient α is a number from %1 to %2 /K (where the translation holds).</translation>
    </message>
    <message>
        <source>セル温度 %1 K ではバンドギャップ Eg·(1 + s·(TC − %2)) が 0 以下になります。</source>
        <translation>At a cell temperature of %1 K the band gap Eg·(1 + s·(TC − %2)) is 0 or below.</translation>
    </message>
    <message>
        <source>変換するセルの T は %1 K 以上 %2 K 以下の数です。</source>
        <translation>The T of a cell to translate is from %1 K to %2 K.</translation>
    </message>
    <message>
        <source>セルの T %1 K ではバンドギャップ Eg·(1 + s·(T − %2)) が 0 以下になります。</source>
        <translation>At the cell&apos;s T of %1 K the band gap Eg·(1 + s·(T − %2)) is 0 or below.</translation>
    </message>
    <message>
        <source>セル温度 %1 K では光電流が 0 以下になります: 1 + α·(TC − T) = %2 (α %3 /K、T %4 K)。</source>
        <translation>At a cell temperature of %1 K the photocurrent is 0 or below: 1 + α·(TC − T) = %2 (α %3 /K, T %4 K).</translation>
    </message>
    <message>
        <source>光 %1 W/m²、セル温度 %2 K へ変換した %3 は数の範囲を超えます。</source>
        <translation>The %3 translated to %1 W/m² and %2 K lies beyond the range of numbers.</translation>
    </message>
    <message>
        <source>光 %1 W/m²、セル温度 %2 K へ変換した %3 は数の範囲を下回り、0 と区別できません。</source>
        <translation>The %3 translated to %1 W/m² and %2 K falls below the range of numbers and cannot be told from 0.</translation>
    </message>
    <message>
        <source>光と温度</source>
        <translation>Light and Temperature</translation>
    </message>
    <message>
        <source>光の強さ G</source>
        <translation>Irradiance G</translation>
    </message>
    <message>
        <source>セル温度 TC</source>
        <translation>Cell temperature TC</translation>
    </message>
    <message>
        <source>T と同じ</source>
        <translation>Same as T</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>1000 W/m²、T に戻す</source>
        <translation>Back to 1000 W/m² and T</translation>
    </message>
    <message>
        <source>電圧 V [V]</source>
        <translation>Voltage V [V]</translation>
    </message>
    <message>
        <source>この光と温度のセル: %1: %2</source>
        <translation>The cell at this light and temperature: %1: %2</translation>
    </message>
</context>
<context>
    <name>exact</name>
    <message>
        <source>直列抵抗 Rs が有限の数ではありません。</source>
        <translation>The series resistance Rs is not a finite number.</translation>
    </message>
    <message>
        <source>直列抵抗 Rs が負です。</source>
        <translation>The series resistance Rs is negative.</translation>
    </message>
    <message>
        <source>並列抵抗 Rsh が数ではありません。</source>
        <translation>The shunt resistance Rsh is not a number.</translation>
    </message>
    <message>
        <source>並列抵抗 Rsh が正ではありません。</source>
        <translation>The shunt resistance Rsh is not positive.</translation>
    </message>
    <message>
        <source>飽和電流 I0 が有限の数ではありません。</source>
        <translation>The saturation current I0 is not a finite number.</translation>
    </message>
    <message>
        <source>飽和電流 I0 が負です。</source>
        <translation>The saturation current I0 is negative.</translation>
    </message>
    <message>
        <source>熱電圧 n·k·T/q が有限の数ではありません。</source>
        <translation>The thermal voltage n·k·T/q is not a finite number.</translation>
    </message>
    <message>
        <source>熱電圧 n·k·T/q が正ではありません（n·T ≤ 0）。</source>
        <translation>The thermal voltage n·k·T/q is not positive (n·T ≤ 0).</translation>
    </message>
    <message>
        <source>光電流 IL が有限の数ではありません。</source>
        <translation>The photocurrent IL is not a finite number.</translation>
    </message>
</context>
<context>
    <name>fit</name>
    <message>
        <source>数でない値 (無限大や NaN) を含む測定点があります。</source>
        <translation>Some measured points hold values that are not numbers (infinity or NaN).</translation>
    </message>
    <message>
        <source>すべての測定点が同じ電圧です。電圧を変えて測ってください。</source>
        <translation>All measured points have the same voltage. Measure at different voltages.</translation>
    </message>
    <message>
        <source>電池が電力を出している点 (電圧が正で電流が負の点) がありません。光を当てた電池の曲線を測ってください。</source>
        <translation>No point delivers power (positive voltage and negative current). Measure the curve of an illuminated cell.</translation>
    </message>
    <message>
        <source>0 V 付近の電流が負ではありません。短絡電流が読み取れません。</source>
        <translation>The current near 0 V is not negative, so the short-circuit current cannot be read.</translation>
    </message>
    <message>
        <source>測定点がほぼ一直線に並んでいて、ダイオードの曲がりが見えません。開放電圧の近くまで測ってください。</source>
        <translation>The measured points lie almost on a straight line, with no diode knee. Measure up to near the open-circuit voltage.</translation>
    </message>
    <message>
        <source>どの初期値からもフィットが収束しませんでした。測定データを確かめてください。</source>
        <translation>The fit did not converge from any starting point. Check the measured data.</translation>
    </message>
    <message>
        <source>光電流 IL (Jph)</source>
        <translation>photocurrent IL (Jph)</translation>
    </message>
    <message>
        <source>飽和電流 I0 (Jo)</source>
        <translation>saturation current I0 (Jo)</translation>
    </message>
    <message>
        <source>理想因子 n</source>
        <translation>ideality factor n</translation>
    </message>
    <message>
        <source>直列抵抗 Rs</source>
        <translation>series resistance Rs</translation>
    </message>
    <message>
        <source>並列抵抗 Rsh</source>
        <translation>shunt resistance Rsh</translation>
    </message>
    <message>
        <source>直列抵抗 Rs がほぼ 0 Ω になりました。このデータでは Rs は 0 と区別できません。</source>
        <translation>The series resistance Rs went to almost 0 Ω. With these data Rs cannot be told from 0.</translation>
    </message>
    <message>
        <source>理想因子 n が許される範囲の端 (%1) で止まりました。温度や直列セル数の指定が正しいか確かめてください。</source>
        <translation>The ideality factor n stopped at the end of its allowed range (%1). Check that the temperature and the number of cells in series are right.</translation>
    </message>
    <message>
        <source>並列抵抗 Rsh が上限まで大きくなりました。漏れ電流が小さすぎて見えず、Rsh はとても大きいとしか言えません。</source>
        <translation>The shunt resistance Rsh rose to its upper limit. The leakage current is too small to see; Rsh can only be said to be very large.</translation>
    </message>
    <message>
        <source>並列抵抗 Rsh が下限まで小さくなりました。測定データを確かめてください。</source>
        <translation>The shunt resistance Rsh fell to its lower limit. Check the measured data.</translation>
    </message>
    <message>
        <source>%1 が探索範囲の端で止まりました。測定データを確かめてください。</source>
        <translation>The %1 stopped at the end of its search range. Check the measured data.</translation>
    </message>
    <message>
        <source>理想因子 n = %1 はどの電池にもない 1 未満の値です。直列セル数 (%2) や温度 (%3 K) の指定が違っているかもしれません。</source>
        <translation>An ideality factor n = %1 is below 1, which no cell has. The number of cells in series (%2) or the temperature (%3 K) may be wrong.</translation>
    </message>
    <message>
        <source>理想因子 n = %1 は 2 を超えていて、選んだ材料「%4」の電池 1 個にはまずない値です。直列セル数 (%2) や温度 (%3 K) の指定が違っているかもしれません。</source>
        <translation>An ideality factor n = %1 is above 2, which a single cell of the chosen material, %4, hardly ever has. The number of cells in series (%2) or the temperature (%3 K) may be wrong.</translation>
    </message>
    <message>
        <source>光電流密度 Jph = %1 A/cm² は、太陽光の下でどの電池も出せない値です (多くて約 0.07 A/cm²)。面積 S = %2 cm² は曲線を測った電池 1 個の面積ではありません。セル 1 個の面積を指定してフィットし直してください。</source>
        <translation>A photocurrent density Jph = %1 A/cm² is more than any cell gives in sunlight (about 0.07 A/cm² at most). The area S = %2 cm² is not that of the one cell the curve was measured on. Give the area of one cell and fit again.</translation>
    </message>
    <message>
        <source>セル 1 個の面積が分からないので、Jph と Jo は S = %1 cm² あたりの値です。セル 1 個の面積を指定してください。</source>
        <translation>The area of one cell is not known, so Jph and Jo are per S = %1 cm². Give the area of one cell.</translation>
    </message>
    <message>
        <source>パラメータどうしの影響が区別できず、標準誤差を計算できません。短絡から開放電圧の先まで、曲線全体を測ってください。</source>
        <translation>The parameters&apos; effects cannot be told apart, so the standard errors cannot be computed. Measure the whole curve, from short circuit to beyond the open-circuit voltage.</translation>
    </message>
    <message>
        <source>%1 の標準誤差が値の %2 もあります。このデータでは %1 はほとんど決まりません。</source>
        <translation>The standard error of the %1 is as large as %2 of its value. These data hardly determine the %1.</translation>
    </message>
    <message>
        <source>曲線の %1 V 付近に段があります。影やセルのばらつき (ミスマッチ) でバイパスダイオードが働いた曲線で、1 ダイオードモデルでは表せません (残差 RMS %2)。</source>
        <translation>The curve has a step near %1 V. A bypass diode turned on under shading or a mismatch between cells, which the single-diode model cannot describe (residual RMS %2).</translation>
    </message>
    <message>
        <source>残差 (RMS %1) が短絡電流の %2 を超えています。測定点のばらつきが大きすぎて、値は信頼できません。</source>
        <translation>The residual (RMS %1) exceeds %2 of the short-circuit current. The measured points scatter too much for the values to be reliable.</translation>
    </message>
    <message>
        <source>残差 (RMS %1) が測定点ごとのばらつき (%2) よりずっと大きく、モデルが曲線に合っていません。</source>
        <translation>The residual (RMS %1) is much larger than the scatter between measured points (%2): the model does not fit the curve.</translation>
    </message>
    <message>
        <source>フィットした曲線の最大電力 %1 W は測定の最大電力 %2 W と %3 違います (%4 を超える差)。1 ダイオードモデルは最大電力点の付近の曲線を表しきれていません。最大電力と曲線因子は測定から読んでください。</source>
        <translation>The fitted curve&apos;s maximum power of %1 W differs from the measured maximum power of %2 W by %3 (more than %4). The single-diode model does not follow the curve around its maximum power point: read the maximum power and the fill factor from the measurement.</translation>
    </message>
    <message>
        <source>曲線 %1: %2</source>
        <translation>Curve %1: %2</translation>
    </message>
    <message>
        <source>ヒステリシス: 2 回の掃引の電流が Isc の %1 ずれています。1 本の曲線としてのフィットはその間を通ります。掃引を 1 つ選んでフィットし直してください。</source>
        <translation>Hysteresis: the currents of the two sweeps differ by %1 of Isc. A fit as one curve passes between them. Choose one sweep and fit again.</translation>
    </message>
    <message>
        <source>光 %1 W/m²、温度 %2 K へはこの材料の値でセルを変換できません。条件と材料を確かめてください。</source>
        <translation>With this material&apos;s values the cell cannot be translated to an irradiance of %1 W/m² and a temperature of %2 K. Check the conditions and the material.</translation>
    </message>
    <message>
        <source>曲線ごとに光と温度を指定してください。</source>
        <translation>Give the irradiance and the temperature of each curve.</translation>
    </message>
    <message>
        <source>測定点が多いので、%1 点から等間隔に選んだ %2 点でフィットしました。値と標準誤差はこの点からのものです。</source>
        <translation>With so many points, the fit used %2 of the %1, evenly spread; its values and standard errors are those of these points.</translation>
    </message>
    <message numerus="yes">
        <source>1 ダイオードモデルからの小さな系統的なずれ (Isc の %1) があります (符号の並びが %n 回しか変わらず、偶然なら約 %2 回)。値はこのずれの範囲で曲線を表しています。</source>
        <translation>
            <numerusform>There is a small systematic deviation from the single-diode model (%1 of Isc): the residuals change sign only %n time, against about %2 by chance. The values describe the curve to within this deviation.</numerusform>
            <numerusform>There is a small systematic deviation from the single-diode model (%1 of Isc): the residuals change sign only %n times, against about %2 by chance. The values describe the curve to within this deviation.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>残差が曲線に沿って長く同じ符号を続けています (符号の並びが %n 回しか変わらず、偶然なら約 %2 回)。曲線に 1 ダイオードモデルでは表せない形 (Isc の %1 のずれ) があり、フィットは信頼できません。</source>
        <translation>
            <numerusform>The residuals keep the same sign along long stretches of the curve: they change sign only %n time, against about %2 by chance. The curve has a shape the single-diode model cannot describe (a deviation of %1 of Isc), and the fit is not reliable.</numerusform>
            <numerusform>The residuals keep the same sign along long stretches of the curve: they change sign only %n times, against about %2 by chance. The curve has a shape the single-diode model cannot describe (a deviation of %1 of Isc), and the fit is not reliable.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>測定点が %n 点しかありません。5 つのパラメータを決めるには 6 点以上が必要です。</source>
        <translation>
            <numerusform>There is only %n measured point. Determining the five parameters needs 6 points or more.</numerusform>
            <numerusform>There are only %n measured points. Determining the five parameters needs 6 points or more.</numerusform>
        </translation>
    </message>
    <message>
        <source>測定データを開く</source>
        <translation>Open Measurement</translation>
    </message>
    <message>
        <source>フィット</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>直列セル数(&amp;N)</source>
        <translation>Cells i&amp;n series</translation>
    </message>
    <message>
        <source>この値を使う</source>
        <translation>Use Values</translation>
    </message>
    <message>
        <source>測定データはまだありません。ファイルをウィンドウにドロップしても開けます。</source>
        <translation>No measurement yet. A file dropped on the window opens too.</translation>
    </message>
    <message>
        <source>フィットできません</source>
        <translation>Cannot fit</translation>
    </message>
    <message>
        <source>フィット値</source>
        <translation>Fitted value</translation>
    </message>
    <message>
        <source>標準誤差</source>
        <translation>Standard error</translation>
    </message>
    <message>
        <source>残差 [%]</source>
        <translation>Residual [%]</translation>
    </message>
    <message>
        <source>残差の RMS: |Isc| の %1 %</source>
        <translation>RMS of the residuals: %1 % of |Isc|</translation>
    </message>
</context>
<context>
    <name>helvarin-fit</name>
    <message>
        <source>指定</source>
        <translation>option</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>file</translation>
    </message>
    <message>
        <source>既定</source>
        <translation>default</translation>
    </message>
    <message>
        <source>光 %1 W/m² (%2), 温度 %3 K (%4)</source>
        <translation>irradiance %1 W/m² (%2), temperature %3 K (%4)</translation>
    </message>
    <message>
        <source>%1: %2 点, %3</source>
        <translation>%1: %2 points, %3</translation>
    </message>
    <message>
        <source>%1 行目を読み飛ばしました: %2</source>
        <translation>skipped line %1: %2</translation>
    </message>
    <message>
        <source>基準のセル: 光 %1 W/m², 材料 %2 (Eg %3 eV, s %4 /K, α %5 /K)</source>
        <translation>Reference cell: irradiance %1 W/m², material %2 (Eg %3 eV, s %4 /K, α %5 /K)</translation>
    </message>
    <message>
        <source>注意: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message numerus="yes">
        <source>ほか %n 本は別の条件</source>
        <translation>
            <numerusform>and %n more curve under other conditions</numerusform>
            <numerusform>and %n more curves under other conditions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>helvarin-module</name>
    <message>
        <source>読めません。</source>
        <translation>Cannot be read.</translation>
    </message>
    <message>
        <source>極大 %1:</source>
        <translation>Local maximum %1:</translation>
    </message>
    <message>
        <source>導通中のバイパスダイオード: ストリング %1 モジュール %2 グループ %3, %4 A</source>
        <translation>Conducting bypass diode: string %1 module %2 group %3, %4 A</translation>
    </message>
    <message>
        <source>この動作点にはアレイが届きません。</source>
        <translation>The array cannot reach this operating point.</translation>
    </message>
</context>
<context>
    <name>helvarin::analysis::AnalysisChart</name>
    <message>
        <source>Vmax × Imax（FF = 面積の比）</source>
        <translation>Vmax × Imax (FF = ratio of the areas)</translation>
    </message>
    <message>
        <source>接線（Isc で傾き 1/Rsc、Voc で 1/Roc）</source>
        <translation>Tangents (slope 1/Rsc at Isc, 1/Roc at Voc)</translation>
    </message>
    <message>
        <source>電流 −I [mA]（発電を正）</source>
        <translation>Current −I [mA] (generation positive)</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Vmax × Imax（FF = %1 = 面積の比）</source>
        <translation>Vmax × Imax (FF = %1 = ratio of the areas)</translation>
    </message>
    <message>
        <source>Pmax %1 mW（%2 V）</source>
        <translation>Pmax %1 mW (%2 V)</translation>
    </message>
    <message>
        <source>拡大した範囲に固定しています</source>
        <translation>Zoomed: the range stays fixed</translation>
    </message>
    <message>
        <source>拡大した範囲に固定しています（%1 で戻す）</source>
        <translation>Zoomed: the range stays fixed (%1 to reset)</translation>
    </message>
</context>
<context>
    <name>helvarin::analysis::AnalysisWindow</name>
    <message>
        <source>I–V 特性(&amp;I)</source>
        <translation>&amp;I–V Curve</translation>
    </message>
    <message>
        <source>P–V 特性(&amp;P)</source>
        <translation>&amp;P–V Curve</translation>
    </message>
    <message>
        <source>片対数 |I|–V(&amp;L)</source>
        <translation>Semi-&amp;Log |I|–V</translation>
    </message>
    <message>
        <source>メイン画面の格子の点(&amp;G)</source>
        <translation>Main Window&apos;s &amp;Grid Points</translation>
    </message>
    <message>
        <source>格子の点</source>
        <translation>Grid points</translation>
    </message>
    <message>
        <source>発電電流を正に(&amp;S)</source>
        <translation>Generated Current Po&amp;sitive</translation>
    </message>
    <message>
        <source>発電を正</source>
        <translation>Generation positive</translation>
    </message>
    <message>
        <source>Isc と Voc の接線(&amp;T)</source>
        <translation>&amp;Tangents at Isc and Voc</translation>
    </message>
    <message>
        <source>接線</source>
        <translation>Tangents</translation>
    </message>
    <message>
        <source>メイン画面の範囲(&amp;R)</source>
        <translation>Main Window&apos;s &amp;Range</translation>
    </message>
    <message>
        <source>メイン画面の範囲</source>
        <translation>Main window&apos;s range</translation>
    </message>
    <message>
        <source>ズームを戻す(&amp;Z)</source>
        <translation>Reset &amp;Zoom</translation>
    </message>
    <message>
        <source>ズームを戻す</source>
        <translation>Reset zoom</translation>
    </message>
    <message>
        <source>光と温度を基準に戻す(&amp;B)</source>
        <translation>&amp;Back to Reference Light and Temperature</translation>
    </message>
    <message>
        <source>特性値をコピー(&amp;C)</source>
        <translation>&amp;Copy Figures</translation>
    </message>
    <message>
        <source>メイン画面の値を取り込む(&amp;M)</source>
        <translation>Take Values from &amp;Main Window</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>View</translation>
    </message>
    <message>
        <source>メイン画面の値を取り込む</source>
        <translation>Take Main Window&apos;s Values</translation>
    </message>
    <message>
        <source>このセルでモジュールを作る...</source>
        <translation>Build a Module of This Cell...</translation>
    </message>
    <message>
        <source>今のセルを並べたモジュールを「モジュール」の画面で開きます</source>
        <translation>Opens a module of copies of the current cell in the Module window</translation>
    </message>
    <message>
        <source>パラメータ</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>特性値</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>メイン画面の格子が受け入れた点: %1</source>
        <translation>Points the main window&apos;s grid accepted: %1</translation>
    </message>
    <message>
        <source>（最初の %1 点を表示）</source>
        <translation> (the first %1 shown)</translation>
    </message>
    <message>
        <source>特性値をクリップボードにコピーしました</source>
        <translation>Figures copied to the clipboard</translation>
    </message>
    <message>
        <source>別のコピーが実行中: このコピーは %1 に自動保存</source>
        <translation>Another copy is running: this copy autosaves to %1</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>%1 は別のコピーが使っているので、このコピーの実行は %2 に書きます。次に起動したとき、残った実行をノートに加えるか尋ねます。</source>
        <translation>Another copy is using %1, so this copy writes its runs to %2. At the next start you will be asked whether to add the runs left there to the notebook.</translation>
    </message>
    <message>
        <source>測定とフィット</source>
        <translation>Measurement and Fit</translation>
    </message>
    <message>
        <source>測定(&amp;M)</source>
        <translation>&amp;Measurement</translation>
    </message>
    <message>
        <source>測定とフィットの欄(&amp;P)</source>
        <translation>Measurement and Fit &amp;Panel</translation>
    </message>
    <message>
        <source>測定</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>このランのモジュールの配置は読めません</source>
        <translation>The module layout of this run cannot be read</translation>
    </message>
    <message>
        <source>ノート(&amp;N)</source>
        <translation>&amp;Notebook</translation>
    </message>
    <message>
        <source>モジュールウィンドウの今の配置と影は、どのランにも記録されていません。選んだランの配置に置き換えますか？</source>
        <translation>The module window&apos;s layout and shade are kept in no run. Replace them with the chosen run&apos;s layout?</translation>
    </message>
    <message>
        <source>セルのプリセット(&amp;K)</source>
        <translation>&amp;Preset Cells</translation>
    </message>
    <message>
        <source>選んだ実行の値をパラメータに入れました（Ctrl+Z で元に戻す）</source>
        <translation>The chosen run&apos;s values are in the parameters (Ctrl+Z takes them back)</translation>
    </message>
    <message>
        <source>解析 - %1[*] - Helvarin</source>
        <translation>Analysis - %1[*] - Helvarin</translation>
    </message>
    <message>
        <source>プリセットのセルを入れました（Ctrl+Z で元に戻す）</source>
        <translation>Preset cell set (Ctrl+Z to undo)</translation>
    </message>
    <message>
        <source>CSV（特性値と曲線） (*.csv)</source>
        <translation>CSV, figures and curve (*.csv)</translation>
    </message>
</context>
<context>
    <name>helvarin::analysis::FiguresTable</name>
    <message>
        <source>特性値</source>
        <translation>Figures</translation>
    </message>
</context>
<context>
    <name>helvarin::analysis::LightPanel</name>
    <message>
        <source>セル温度をパラメータの T に合わせる</source>
        <translation>Keeps the cell temperature at the parameters&apos; T</translation>
    </message>
    <message>
        <source>バンドギャップ Eg</source>
        <translation>Band gap Eg</translation>
    </message>
    <message>
        <source>Eg の温度係数 s</source>
        <translation>Temp. coefficient of Eg, s</translation>
    </message>
    <message>
        <source>Jph の温度係数 α</source>
        <translation>Temp. coefficient of Jph, α</translation>
    </message>
</context>
<context>
    <name>helvarin::analysis::MeasurementPanel</name>
    <message>
        <source>両方 (往復)</source>
        <translation>Both ways</translation>
    </message>
    <message>
        <source>上り (順方向)</source>
        <translation>Forward (rising V)</translation>
    </message>
    <message>
        <source>下り (逆方向)</source>
        <translation>Reverse (falling V)</translation>
    </message>
    <message>
        <source>%1 W/m²、%2 K</source>
        <translation>%1 W/m², %2 K</translation>
    </message>
    <message>
        <source>測定</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>測定データを開く(&amp;O)...</source>
        <translation>&amp;Open Measurement...</translation>
    </message>
    <message>
        <source>測定データを追加(&amp;A)...</source>
        <translation>&amp;Add Measurement...</translation>
    </message>
    <message>
        <source>ファイルを追加...</source>
        <translation>Add File...</translation>
    </message>
    <message>
        <source>別の光や温度で測った曲線を加えます (1 つのセルとして合わせてフィット)</source>
        <translation>Adds curves measured under another irradiance or temperature (fitted together as one cell)</translation>
    </message>
    <message>
        <source>フィット(&amp;F)</source>
        <translation>&amp;Fit</translation>
    </message>
    <message>
        <source>この値を使う(&amp;U)</source>
        <translation>&amp;Use These Values</translation>
    </message>
    <message>
        <source>測定を表示(&amp;V)</source>
        <translation>&amp;Show Measurement</translation>
    </message>
    <message>
        <source>測定を閉じる(&amp;L)</source>
        <translation>C&amp;lose Measurement</translation>
    </message>
    <message>
        <source>測定を閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>掃引</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>電圧を往復したファイルのどちらの掃引をフィットするか</source>
        <translation>Which sweep to fit of a file measured up and down in voltage</translation>
    </message>
    <message>
        <source>（S と T はパラメータの値）</source>
        <translation>(S and T from the parameters)</translation>
    </message>
    <message>
        <source>外すとパラメータの S と T でフィットします</source>
        <translation>Unchecked, the fit uses S and T from the parameters</translation>
    </message>
    <message>
        <source>測定とフィットを表示</source>
        <translation>Show measurement and fit</translation>
    </message>
    <message>
        <source>測ったときの光と温度</source>
        <translation>Conditions when measured</translation>
    </message>
    <message>
        <source>曲線</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>光 W/m²</source>
        <translation>G W/m²</translation>
    </message>
    <message>
        <source>温度 K</source>
        <translation>T K</translation>
    </message>
    <message>
        <source>測ったときの光と温度。空欄の光は 1000 W/m²、空欄の温度はパラメータの T です。
曲線ごとに違えば、1000 W/m² と T のセルを各条件に変換して合わせてフィットします。</source>
        <translation>Irradiance G and temperature T when measured. A blank G is 1000 W/m², a blank T the parameters&apos; T.
Where the curves differ, the cell at 1000 W/m² and T is translated to each condition and fitted to them all.</translation>
    </message>
    <message>
        <source>測定データ (*.txt *.csv *.tsv *.dat *.json);;すべてのファイル (*)</source>
        <translation>Measurements (*.txt *.csv *.tsv *.dat *.json);;All files (*)</translation>
    </message>
    <message>
        <source>測定データを追加</source>
        <translation>Add Measurement</translation>
    </message>
    <message>
        <source>測定データを開けません</source>
        <translation>Cannot open the measurement</translation>
    </message>
    <message>
        <source>光</source>
        <translation>G</translation>
    </message>
    <message>
        <source>ファイルの値を使う（%1）</source>
        <translation>Use the file&apos;s values (%1)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2 点（%3）</source>
        <translation>%1: %2 points (%3)</translation>
    </message>
    <message>
        <source>測定 %1 ファイル、最後に追加: %2</source>
        <translation>%1 measurement files, last added: %2</translation>
    </message>
    <message>
        <source>%1 から %2 点を読みました。</source>
        <translation>Read %2 points from %1.</translation>
    </message>
    <message>
        <source>
読み飛ばした行: %1</source>
        <translation>
Skipped lines: %1</translation>
    </message>
    <message>
        <source> 読み飛ばした行 %1（%2）</source>
        <translation> Skipped lines: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 の光を読めません: %2</source>
        <translation>Cannot read the irradiance of %1: %2</translation>
    </message>
    <message>
        <source>%1 の温度を読めません: %2</source>
        <translation>Cannot read the temperature of %1: %2</translation>
    </message>
    <message>
        <source>S を読めません: %1</source>
        <translation>Cannot read S: %1</translation>
    </message>
    <message>
        <source>T を読めません: %1</source>
        <translation>Cannot read T: %1</translation>
    </message>
    <message>
        <source>フィット %1</source>
        <translation>Fit %1</translation>
    </message>
    <message>
        <source>フィットしました（残差の RMS は |Isc| の %1 %）</source>
        <translation>Fitted (RMS of the residuals: %1 % of |Isc|)</translation>
    </message>
    <message>
        <source>測定データはありません。</source>
        <translation>No measurement.</translation>
    </message>
    <message>
        <source>%1 を閉じました</source>
        <translation>Closed %1</translation>
    </message>
    <message>
        <source>共分散から求められません</source>
        <translation>Not available from the covariance</translation>
    </message>
    <message>
        <source>
1000 W/m²・T %1 K のセル (%2 の値で各条件に変換)</source>
        <translation>
The cell at 1000 W/m² and T %1 K (translated to each condition with the values of %2)</translation>
    </message>
    <message>
        <source>この曲線は %1 セルを直列につないだものです。</source>
        <translation>This curve is of %1 cells in series.</translation>
    </message>
    <message>
        <source>短絡電流 %1 A は S = %2 cm² では %3 A/cm² になり、どの電池にもありえません。</source>
        <translation>A short-circuit current of %1 A on S = %2 cm² is %3 A/cm², which no cell gives.</translation>
    </message>
    <message>
        <source>セルの面積</source>
        <translation>Cell Area</translation>
    </message>
    <message>
        <source>
Jph と Jo は面積あたりの値です。曲線を測ったセル 1 個の面積 [cm²]:</source>
        <translation>
Jph and Jo are per unit area. The area of one cell of the curve [cm²]:</translation>
    </message>
    <message>
        <source>
値はセル 1 個あたり (Rs と Rsh は曲線全体の 1/%1)。グラフは電圧を %1 で割ったセル 1 個の曲線です。</source>
        <translation>
The values are one cell&apos;s (Rs and Rsh are 1/%1 of the whole curve&apos;s). The chart shows one cell: the voltages divided by %1.</translation>
    </message>
</context>
<context>
    <name>helvarin::analysis::NotebookCommands</name>
    <message>
        <source>最近使ったノート(&amp;R)</source>
        <translation>&amp;Recent Notebooks</translation>
    </message>
    <message>
        <source>ノートに名前を付けて保存(&amp;A)...</source>
        <translation>Save Notebook &amp;As...</translation>
    </message>
    <message>
        <source>記録(&amp;R)</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>表を CSV に書き出す(&amp;T)...</source>
        <translation>Export &amp;Table as CSV...</translation>
    </message>
    <message>
        <source>表をコピー(&amp;C)</source>
        <translation>&amp;Copy Table</translation>
    </message>
    <message>
        <source>表示中の曲線を CSV に書き出す(&amp;V)...</source>
        <translation>Export Shown Cur&amp;ves as CSV...</translation>
    </message>
    <message>
        <source>保存しない場合も、今のノートは「最近使ったノート」から開けます。</source>
        <translation>If you do not save it, the notebook can still be opened from &quot;Recent Notebooks&quot;.</translation>
    </message>
    <message>
        <source>ノートを残せません</source>
        <translation>Cannot keep the notebook</translation>
    </message>
    <message>
        <source>新しいノートを始めました</source>
        <translation>Started a new notebook</translation>
    </message>
    <message>
        <source>%1 を開きました（%2 件）</source>
        <translation>Opened %1 (runs: %2)</translation>
    </message>
    <message>
        <source>ノートを開く</source>
        <translation>Open Notebook</translation>
    </message>
    <message>
        <source>表示中の曲線を書き出す</source>
        <translation>Export Shown Curves</translation>
    </message>
    <message>
        <source>ノートの表を書き出す</source>
        <translation>Export Notebook Table</translation>
    </message>
    <message>
        <source>曲線.csv</source>
        <translation>curves.csv</translation>
    </message>
    <message>
        <source>ノート.csv</source>
        <translation>notebook.csv</translation>
    </message>
    <message>
        <source>ノートの表をクリップボードにコピーしました</source>
        <translation>Copied the notebook&apos;s table to the clipboard</translation>
    </message>
    <message>
        <source>保存しなかったノート（%1）</source>
        <translation>Unsaved notebook (%1)</translation>
    </message>
    <message>
        <source>（なし）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>パラメータを元に戻しました</source>
        <translation>The parameters are as they were</translation>
    </message>
</context>
<context>
    <name>helvarin::analysis::NotebookGuard</name>
    <message>
        <source>ノートを自動保存できません</source>
        <translation>The notebook cannot be autosaved</translation>
    </message>
    <message>
        <source>記録した実行は、ファイルに保存するまでこのプログラムの中にしかありません。解析ウィンドウの「ノートに名前を付けて保存」で、書き込める場所に保存してください。</source>
        <translation>Until they are saved to a file, the recorded runs exist only in this program. Save them somewhere writable with “Save Notebook As” in the analysis window.</translation>
    </message>
    <message>
        <source>どのファイルにもない実行</source>
        <translation>Runs in no file</translation>
    </message>
    <message>
        <source>保存(&amp;S)...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>保存せずに終了(&amp;E)</source>
        <translation>&amp;End Without Saving</translation>
    </message>
    <message>
        <source>前回のノートを読めません</source>
        <translation>Cannot read the last notebook</translation>
    </message>
    <message numerus="yes">
        <source>ノートを自動保存できなかったため、%n 件の実行はどのファイルにもありません。終了する前に保存しますか？</source>
        <translation>
            <numerusform>The notebook could not be autosaved, so its %n run is in no file. Save it before ending?</numerusform>
            <numerusform>The notebook could not be autosaved, so its %n runs are in no file. Save them before ending?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>helvarin::analysis::NotebookPanel</name>
    <message>
        <source>選んだ実行を上へ</source>
        <translation>Move the selected run up</translation>
    </message>
    <message>
        <source>選んだ実行を下へ</source>
        <translation>Move the selected run down</translation>
    </message>
    <message>
        <source>色...</source>
        <translation>Colour...</translation>
    </message>
    <message>
        <source>選んだ実行の色を変える</source>
        <translation>Change the selected run&apos;s colour</translation>
    </message>
    <message>
        <source>選んだ実行を削除（Ctrl+Z で元に戻す）</source>
        <translation>Delete the selected run (Ctrl+Z brings it back)</translation>
    </message>
    <message>
        <source>組を表示</source>
        <translation>Show Group</translation>
    </message>
    <message>
        <source>選んだ実行の組（スイープ）を全部表示</source>
        <translation>Show every run of the selected run&apos;s group (sweep)</translation>
    </message>
    <message>
        <source>組を隠す</source>
        <translation>Hide Group</translation>
    </message>
    <message>
        <source>選んだ実行の組（スイープ）を全部隠す</source>
        <translation>Hide every run of the selected run&apos;s group (sweep)</translation>
    </message>
    <message>
        <source>上へ(&amp;P)</source>
        <translation>Move U&amp;p</translation>
    </message>
    <message>
        <source>下へ(&amp;N)</source>
        <translation>Move Dow&amp;n</translation>
    </message>
    <message>
        <source>実行を削除(&amp;D)</source>
        <translation>&amp;Delete Run</translation>
    </message>
    <message>
        <source>組を削除(&amp;G)</source>
        <translation>Delete &amp;Group</translation>
    </message>
    <message>
        <source>ダブルクリックで色を変える</source>
        <translation>Double-click to change the colour</translation>
    </message>
    <message>
        <source>実行の色</source>
        <translation>Run Colour</translation>
    </message>
    <message>
        <source>値を使う</source>
        <translation>Use Values</translation>
    </message>
    <message>
        <source>選んだ実行の値をパラメータに入れる（Ctrl+Z で元に戻す）</source>
        <translation>Put the chosen run&apos;s values in the parameters (Ctrl+Z takes them back)</translation>
    </message>
    <message>
        <source>選んだ実行の値を使う(&amp;L)</source>
        <translation>Use the Chosen Run&apos;s Va&amp;lues</translation>
    </message>
</context>
<context>
    <name>helvarin::analysis::NotebookStore</name>
    <message>
        <source>同時に開いていた別のコピーが %1 に %2 件の実行を残しています。</source>
        <translation>Another copy that was open at the same time left runs in %1: %2.</translation>
    </message>
    <message>
        <source>今のノートに加えるか、別のノートとして残して「最近使ったノート」から開けるようにします。</source>
        <translation>Add them to the current notebook, or keep them as a separate notebook that opens from &quot;Recent Notebooks&quot;.</translation>
    </message>
    <message>
        <source>別のノートとして残す(&amp;K)</source>
        <translation>&amp;Keep as Separate Notebook</translation>
    </message>
    <message>
        <source>フォルダ %1 を作れません。</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>%1 に書き込めません（%2）。</source>
        <translation>Cannot write to %1 (%2).</translation>
    </message>
    <message>
        <source>ノート-%1.helvarin</source>
        <translation>notebook-%1.helvarin</translation>
    </message>
    <message>
        <source>ノート-%1-%2.helvarin</source>
        <translation>notebook-%1-%2.helvarin</translation>
    </message>
    <message>
        <source>前回のノート %1 を読めません: %2%3</source>
        <translation>Cannot read the last notebook %1: %2%3</translation>
    </message>
    <message>
        <source>（%1 として残しました）</source>
        <translation> (kept as %1)</translation>
    </message>
    <message>
        <source>%1 を開けません（%2）。</source>
        <translation>Cannot open %1 (%2).</translation>
    </message>
    <message>
        <source>%1 は読めません: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 はファイルではありません（フォルダ、パイプまたは装置です）。</source>
        <translation>%1 is not a file (it is a folder, a pipe or a device).</translation>
    </message>
    <message>
        <source>%1 はノートの自動保存に使うファイルで、変更のたびに書き換わります。ノートは別の名前のファイルで開いたり保存したりしてください。</source>
        <translation>%1 is the file the notebook is autosaved to, and it is written over at every change. Open and save notebooks under names of their own.</translation>
    </message>
</context>
<context>
    <name>helvarin::analysis::OpenProgress</name>
    <message>
        <source>ノートを読んでいます...</source>
        <translation>Reading the notebook...</translation>
    </message>
    <message>
        <source>ノートを開く</source>
        <translation>Open Notebook</translation>
    </message>
    <message>
        <source>表とグラフを更新しています...</source>
        <translation>Updating the table and the chart...</translation>
    </message>
</context>
<context>
    <name>helvarin::analysis::ResidualChart</name>
    <message>
        <source>残差 (フィット − 測定)/|Isc|、重みなし: 最大 %1 %</source>
        <translation>Residual (fit − measured)/|Isc|, unweighted: largest %1 %</translation>
    </message>
</context>
<context>
    <name>helvarin::analysis::SweepPanel</name>
    <message>
        <source>今のパラメータの一つを振った実行を、一つの組としてノートに加える</source>
        <translation>Adds runs with one of the current parameters varied to the notebook, as one group</translation>
    </message>
    <message>
        <source>スイープを追加(&amp;W)</source>
        <translation>Add S&amp;weep</translation>
    </message>
</context>
<context>
    <name>helvarin::kit::StatusLine</name>
    <message>
        <source>%1 に書き出せませんでした</source>
        <translation>Could not export to %1</translation>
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
</context>
<context>
    <name>helvarin::modulewindow::ModuleChart</name>
    <message>
        <source>最大電力点</source>
        <comment>short form of the maximum power point</comment>
        <translation>MPP</translation>
    </message>
</context>
<context>
    <name>helvarin::modulewindow::ModuleWindow</name>
    <message>
        <source>ノートに記録(&amp;R)</source>
        <translation>&amp;Record in Notebook</translation>
    </message>
    <message>
        <source>モジュール(&amp;M)</source>
        <translation>&amp;Module</translation>
    </message>
    <message>
        <source>影を塗る</source>
        <translation>Shading</translation>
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
        <source>解析ウィンドウのセルに合わせる(&amp;A)</source>
        <translation>Follow the &amp;Analysis Window&apos;s Cell</translation>
    </message>
    <message>
        <source>%1 に保存できませんでした</source>
        <translation>Could not save to %1</translation>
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
        <source>セルのプリセット(&amp;C)</source>
        <translation>Preset &amp;Cells</translation>
    </message>
    <message>
        <source>CSV（曲線と極大） (*.csv)</source>
        <translation>CSV, curves and maxima (*.csv)</translation>
    </message>
</context>
<context>
    <name>measurement</name>
    <message>
        <source>ivcurves のファイルとして読めません: %1</source>
        <translation>Cannot read as an ivcurves file: %1</translation>
    </message>
    <message>
        <source>曲線 %1 に &quot;%2&quot; の配列がありません</source>
        <translation>curve %1 has no &quot;%2&quot; array</translation>
    </message>
    <message>
        <source>曲線 %1 の &quot;%2&quot; の %3 番目が数値ではありません</source>
        <translation>value %3 of &quot;%2&quot; in curve %1 is not a number</translation>
    </message>
    <message>
        <source>パラメータの表に列 &quot;%1&quot; がありません</source>
        <translation>the parameter table has no column &quot;%1&quot;</translation>
    </message>
    <message>
        <source>パラメータの表の %1 行目が読めません</source>
        <translation>line %1 of the parameter table cannot be read</translation>
    </message>
    <message>
        <source>曲線 %1 がオブジェクトではありません</source>
        <translation>curve %1 is not an object</translation>
    </message>
    <message>
        <source>曲線 %1 の電圧と電流の数が違います</source>
        <translation>curve %1 has different numbers of voltages and currents</translation>
    </message>
    <message>
        <source>JSON のオブジェクトではありません</source>
        <translation>not a JSON object</translation>
    </message>
    <message>
        <source>&quot;IV Curves&quot; の配列がありません</source>
        <translation>no &quot;IV Curves&quot; array</translation>
    </message>
    <message>
        <source>&quot;cells_in_series&quot; が正の整数ではありません</source>
        <translation>&quot;cells_in_series&quot; is not a positive integer</translation>
    </message>
    <message>
        <source>セミコロン</source>
        <translation>semicolon</translation>
    </message>
    <message>
        <source>タブ</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>space</translation>
    </message>
    <message>
        <source>カンマ</source>
        <translation>comma</translation>
    </message>
    <message>
        <source>区切り: %1、小数点: %2、電圧: %3 列目 [%4]、電流: %5 列目 [%6]</source>
        <translation>separator: %1, decimal mark: %2, voltage: column %3 [%4], current: column %5 [%6]</translation>
    </message>
    <message>
        <source>ピリオド</source>
        <translation>point</translation>
    </message>
    <message>
        <source>、見出しなし</source>
        <translation>, no header</translation>
    </message>
    <message>
        <source>、電流の符号を反転 (発電を正とするファイル)</source>
        <translation>, current sign reversed (a file that counts generated current as positive)</translation>
    </message>
    <message>
        <source>、往復 2 回の掃引 (2 回目は %1 点目から)</source>
        <translation>, two sweeps, forward and back (the second from point %1)</translation>
    </message>
    <message>
        <source>、見出しの面積 %1 cm²</source>
        <translation>, area %1 cm² from the header</translation>
    </message>
    <message>
        <source>、見出しの温度 %1 K</source>
        <translation>, temperature %1 K from the header</translation>
    </message>
    <message>
        <source>、見出しの光 %1 W/m²</source>
        <translation>, irradiance %1 W/m² from the header</translation>
    </message>
    <message>
        <source>%1 行目はデータではないので読み飛ばしました: %2</source>
        <translation>Skipped line %1, which is not data: %2</translation>
    </message>
    <message>
        <source>読み取れるデータがありません (電圧と電流の数値が並んだ行が見つかりません)</source>
        <translation>No data to read (no lines with numbers for voltage and current)</translation>
    </message>
    <message>
        <source>電流密度 (%1) の列を電流に換算するには、セルの面積 S が必要です</source>
        <translation>Converting the current density column (%1) to a current needs the cell area S</translation>
    </message>
    <message>
        <source>電流密度を換算するセルの面積 S が使えません。%1</source>
        <translation>The cell area S to convert the current density with cannot be used. %1</translation>
    </message>
    <message>
        <source>面積</source>
        <translation>area</translation>
    </message>
    <message>
        <source>セル温度</source>
        <translation>cell temperature</translation>
    </message>
    <message>
        <source>光の強さ</source>
        <translation>irradiance</translation>
    </message>
    <message>
        <source>直列セル数</source>
        <translation>number of cells in series</translation>
    </message>
    <message>
        <source>%1セルの面積を指定してください。</source>
        <translation>%1 Give the cell area.</translation>
    </message>
    <message>
        <source>%1セル温度を指定してください。</source>
        <translation>%1 Give the cell temperature.</translation>
    </message>
    <message>
        <source>%1光の強さを指定してください。</source>
        <translation>%1 Give the irradiance.</translation>
    </message>
    <message>
        <source>%1直列セル数を指定してください。</source>
        <translation>%1 Give the number of cells in series.</translation>
    </message>
    <message>
        <source>ファイルが示す%1 %2 は使えません。%3</source>
        <translation>The %1 the file states, %2, cannot be used. %3</translation>
    </message>
    <message>
        <source>ファイルが%1を %2 と %3 の 2 通りに示していて、どちらが正しいか分からないので使いません。</source>
        <translation>The file states the %1 twice, as %2 and as %3; not knowing which is right, the fit uses neither.</translation>
    </message>
    <message>
        <source>%1代わりに指定の %2 を使いました。</source>
        <translation>%1 The fit used the given %2 instead.</translation>
    </message>
    <message>
        <source>ファイル &apos;%1&apos; を読めません</source>
        <translation>Cannot read the file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>ファイル &apos;%1&apos; は測定データとして読める %2 バイトより大きいので読みません</source>
        <translation>The file &apos;%1&apos; is larger than the %2 bytes a measurement may hold, and is not read</translation>
    </message>
    <message>
        <source>セルの面積は %1 cm² から %2 cm² までの数です。</source>
        <translation>The cell area is a number from %1 cm² to %2 cm².</translation>
    </message>
    <message>
        <source>直列セル数は 1 から %1 までの整数です。</source>
        <translation>The number of cells in series is a whole number from 1 to %1.</translation>
    </message>
    <message numerus="yes">
        <source>データ点が %n 個しかありません (少なくとも %1 個必要です)</source>
        <translation>
            <numerusform>Only %n data point (at least %1 are needed)</numerusform>
            <numerusform>Only %n data points (at least %1 are needed)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>曲線 %1 のデータ点が %n 個しかありません</source>
        <translation>
            <numerusform>curve %1 has only %n data point</numerusform>
            <numerusform>curve %1 has only %n data points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ivcurves JSON、曲線 %n 本</source>
        <translation>
            <numerusform>ivcurves JSON, %n curve</numerusform>
            <numerusform>ivcurves JSON, %n curves</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>module</name>
    <message>
        <source>数ではありません。</source>
        <translation>Not a number.</translation>
    </message>
    <message>
        <source>有限の数ではありません。</source>
        <translation>Not a finite number.</translation>
    </message>
    <message>
        <source>0 以上の整数ではありません。</source>
        <translation>Not a whole number of 0 or more.</translation>
    </message>
    <message>
        <source>JSON のオブジェクトではありません。</source>
        <translation>Not a JSON object.</translation>
    </message>
    <message>
        <source>この項目は知りません。</source>
        <translation>Unknown item.</translation>
    </message>
    <message>
        <source>custom は {&quot;band_gap&quot;, &quot;band_gap_slope&quot;, &quot;jsc_coefficient&quot;} の 3 つの数で与えます。</source>
        <translation>custom is given as three numbers: {&quot;band_gap&quot;, &quot;band_gap_slope&quot;, &quot;jsc_coefficient&quot;}.</translation>
    </message>
    <message>
        <source>知らない材料です（silicon, gaas, cdte, cigs, perovskite）。</source>
        <translation>Unknown material (silicon, gaas, cdte, cigs, perovskite).</translation>
    </message>
    <message>
        <source>材料の名前でも、3 つの数のオブジェクトでもありません。</source>
        <translation>Neither a material&apos;s name nor an object of three numbers.</translation>
    </message>
    <message>
        <source>材料の数がありません。</source>
        <translation>This number of the material is missing.</translation>
    </message>
    <message>
        <source>セルの 7 つの入力がありません。</source>
        <translation>The cell&apos;s seven inputs are missing.</translation>
    </message>
    <message>
        <source>セルの入力がありません。</source>
        <translation>This input of the cell is missing.</translation>
    </message>
    <message>
        <source>面積は正の数です。</source>
        <translation>The cell area is a positive number.</translation>
    </message>
    <message>
        <source>光電流密度が負です。</source>
        <translation>The photocurrent density is negative.</translation>
    </message>
    <message>
        <source>直列抵抗が負です。</source>
        <translation>The series resistance is negative.</translation>
    </message>
    <message>
        <source>並列抵抗は正の数です。</source>
        <translation>The shunt resistance is a positive number.</translation>
    </message>
    <message>
        <source>飽和電流密度が負です。</source>
        <translation>The saturation current density is negative.</translation>
    </message>
    <message>
        <source>理想因子は正の数です。</source>
        <translation>The ideality factor is a positive number.</translation>
    </message>
    <message>
        <source>モジュールのセル数がありません。</source>
        <translation>The number of cells in a module is missing.</translation>
    </message>
    <message>
        <source>グループごとのセル数の配列ではありません。</source>
        <translation>Not an array of the number of cells in each group.</translation>
    </message>
    <message>
        <source>影のかかったセルの配列ではありません。</source>
        <translation>Not an array of shaded cells.</translation>
    </message>
    <message>
        <source>セルの番号がありません。</source>
        <translation>The cell&apos;s number is missing.</translation>
    </message>
    <message>
        <source>ストリングの番号は 0 から %1 までです。</source>
        <translation>The string&apos;s number is from 0 to %1.</translation>
    </message>
    <message>
        <source>モジュールの番号は 0 から %1 までです。</source>
        <translation>The module&apos;s number is from 0 to %1.</translation>
    </message>
    <message>
        <source>セルの番号は 0 から %1 までです。</source>
        <translation>The cell&apos;s number is from 0 to %1.</translation>
    </message>
    <message>
        <source>光の割合がありません。</source>
        <translation>The share of light is missing.</translation>
    </message>
    <message>
        <source>光の割合は 0 から 1 までです。</source>
        <translation>The share of light is from 0 to 1.</translation>
    </message>
    <message>
        <source>このセルの光は shade[%1] で与えられています。</source>
        <translation>This cell&apos;s light is already given by shade[%1].</translation>
    </message>
    <message>
        <source>この光と温度に換算すると数の範囲を超えます。</source>
        <translation>Translated to this irradiance and temperature, it leaves the range of numbers.</translation>
    </message>
    <message>
        <source>この温度に換算すると飽和電流密度が 0 になります。</source>
        <translation>Translated to this temperature, the saturation current density becomes 0.</translation>
    </message>
    <message>
        <source>レイアウトが大きすぎます（%1 バイトまで）。</source>
        <translation>The layout is too large (at most %1 bytes).</translation>
    </message>
    <message>
        <source>この項目が 2 度あります。</source>
        <translation>This item is given twice.</translation>
    </message>
    <message>
        <source>JSON の数が倍精度の範囲を超えています。</source>
        <translation>A JSON number lies beyond the range of double precision.</translation>
    </message>
    <message>
        <source>JSON として読めません（%1 バイト目）。</source>
        <translation>Cannot be read as JSON (at byte %1).</translation>
    </message>
    <message>
        <source>レイアウトの値が多すぎます（%1 個まで）。</source>
        <translation>The layout holds too many values (at most %1).</translation>
    </message>
    <message>
        <source>配列が長すぎます（%1 個まで）。</source>
        <translation>The array is too long (at most %1 elements).</translation>
    </message>
    <message>
        <source>入れ子が深すぎます（レイアウトは %1 段まで）。</source>
        <translation>Nested too deeply (a layout nests at most %1 levels).</translation>
    </message>
    <message>
        <source>光電流が負です。</source>
        <translation>The photocurrent is negative.</translation>
    </message>
    <message>
        <source>飽和電流が 0 で並列抵抗もなく、電流が電圧によりません。</source>
        <translation>With no saturation current and no shunt resistance, the current does not depend on the voltage.</translation>
    </message>
    <message>
        <source>降伏の係数は 0 以上の有限の数です。</source>
        <translation>The breakdown factor is a finite number of 0 or more.</translation>
    </message>
    <message>
        <source>降伏電圧は負の有限の数です。</source>
        <translation>The breakdown voltage is a negative finite number.</translation>
    </message>
    <message>
        <source>降伏の指数は正の有限の数です。</source>
        <translation>The breakdown exponent is a positive finite number.</translation>
    </message>
    <message>
        <source>電流は発電中が負、電力は発電する向きが正</source>
        <translation>currents negative while delivering, powers positive while delivered</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Point</translation>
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
        <source>セル</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>光</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>I [A]（発電中は負）</source>
        <translation>I [A] (negative while delivering)</translation>
    </message>
    <message>
        <source>P [W]（発電中は正）</source>
        <translation>P [W] (positive while delivering)</translation>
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
    <message>
        <source>モジュールのセル数は 1 から %1 までの整数です。</source>
        <translation>The number of cells in a module is a whole number from 1 to %1.</translation>
    </message>
    <message>
        <source>ストリングのモジュール数は 1 から %1 までの整数です。</source>
        <translation>The number of modules in a string is a whole number from 1 to %1.</translation>
    </message>
    <message>
        <source>ストリング数は 1 から %1 までの整数です。</source>
        <translation>The number of strings is a whole number from 1 to %1.</translation>
    </message>
    <message>
        <source>アレイのセルが多すぎます（%1 個まで）。</source>
        <translation>Too many cells in the array (at most %1).</translation>
    </message>
    <message>
        <source>セルの開放電圧と光電流からアレイの電力が 1e300 W を超えます。</source>
        <translation>The cell&apos;s open-circuit voltage and photocurrent take the array&apos;s power beyond 1e300 W.</translation>
    </message>
    <message>
        <source>バイパスダイオードのグループには 1 個以上のセルが要ります。</source>
        <translation>A bypass diode&apos;s group needs one cell or more.</translation>
    </message>
    <message>
        <source>バイパスダイオードのグループのセル数の和がセル数と違います。</source>
        <translation>The cells of the bypass diodes&apos; groups do not add up to the cells of the module.</translation>
    </message>
    <message>
        <source>バイパスダイオードの電圧降下は正の有限の数です。</source>
        <translation>The bypass diode&apos;s voltage drop is a positive finite number.</translation>
    </message>
    <message>
        <source>セルごとの光の数がアレイのセル数と違います。</source>
        <translation>The number of the cells&apos; shares of light differs from the number of cells in the array.</translation>
    </message>
    <message>
        <source>電力を消費しているセルはありません</source>
        <translation>No cell dissipates power</translation>
    </message>
    <message>
        <source>最も熱いセル: ストリング %1 モジュール %2 セル %3、%4 V で %5 W を消費</source>
        <translation>Hottest cell: string %1 module %2 cell %3, dissipating %5 W at %4 V</translation>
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
        <source>Voc %1 V、Isc %2 A、最大電力 %3 W（%4 V）。電力の極大 %5 個: %6
動作点 %7 V、%8 A、%9 W。%10（%11）</source>
        <translation>Voc %1 V, Isc %2 A, maximum power %3 W (%4 V). Power maxima (%5): %6
Operating point %7 V, %8 A, %9 W. %10 (%11)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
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
        <source>モジュール(&amp;U)...</source>
        <translation>Mod&amp;ule...</translation>
    </message>
    <message>
        <source>モジュール - Helvarin</source>
        <translation>Module - Helvarin</translation>
    </message>
    <message>
        <source>モジュールの配置</source>
        <translation>Module Layout</translation>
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
        <source>影をすべて消す(&amp;L)</source>
        <translation>C&amp;lear All Shade</translation>
    </message>
    <message>
        <source>動作点を最大電力点へ(&amp;P)</source>
        <translation>Operating &amp;Point to Maximum Power</translation>
    </message>
    <message>
        <source>今の配置と影は、どのファイルにも保存されていません。開くファイルの配置に置き換えますか？</source>
        <translation>The current layout and shade are saved in no file. Replace them with the layout of the file being opened?</translation>
    </message>
    <message>
        <source>bypass: この画面はセルをなるべく等しく分けたグループだけを扱います</source>
        <translation>bypass: this window handles only groups that split the cells as evenly as possible</translation>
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
        <source>光の強さ G [W/m²]</source>
        <translation>Irradiance G [W/m²]</translation>
    </message>
    <message>
        <source>セル温度 TC [K]</source>
        <translation>Cell temperature TC [K]</translation>
    </message>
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
        <source>ブラシの光</source>
        <translation>Brush light</translation>
    </message>
    <message>
        <source>色の目盛りをこの動作点に合わせる</source>
        <translation>Colour scale fitted to this operating point</translation>
    </message>
    <message>
        <source>クリックかドラッグで影を塗る（光はブラシの値）。右クリックか 100 % のブラシで消す。Ctrl+Z で 1 筆戻す。</source>
        <translation>Click or drag to shade (at the brush&apos;s light). Right-click or the 100 % brush to clear. Ctrl+Z undoes a stroke.</translation>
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
    <message>
        <source>D%1
導通</source>
        <translation>D%1
on</translation>
    </message>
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
        <source>発電電流 −I [A]</source>
        <translation>Generated current −I [A]</translation>
    </message>
    <message>
        <source>電力 P [W]</source>
        <translation>Power P [W]</translation>
    </message>
</context>
<context>
    <name>notebook</name>
    <message>
        <source>ファイルが壊れています（%1 が正しくありません）。</source>
        <translation>The file is damaged (%1 is not valid).</translation>
    </message>
    <message>
        <source>開けるのは %1 MB、実行 %2 件までのノートです。</source>
        <translation>Notebooks of up to %1 MB and %2 runs can be opened.</translation>
    </message>
    <message>
        <source>Helvarin のノートのファイルではありません。</source>
        <translation>This is not a Helvarin notebook file.</translation>
    </message>
    <message>
        <source>このファイルは新しい版の Helvarin で保存されています（形式の版 %1、この版が読めるのは %2 まで）。</source>
        <translation>This file was saved by a newer Helvarin (format version %1; this version reads up to %2).</translation>
    </message>
    <message>
        <source>このノートは大きすぎます（%1 MB）。</source>
        <translation>This notebook is too large (%1 MB). </translation>
    </message>
    <message>
        <source>Helvarin のノートとして読めません。ファイルが壊れているか、途中で切れているか、別のプログラムのファイルです。</source>
        <translation>This cannot be read as a Helvarin notebook. The file is damaged, cut short, or belongs to another program.</translation>
    </message>
    <message>
        <source>このノートには実行が %1 件より多くあります。</source>
        <translation>This notebook holds more than %1 runs. </translation>
    </message>
    <message>
        <source>読み込みを取り消しました。</source>
        <translation>Reading was cancelled.</translation>
    </message>
    <message>
        <source>掃引する量が正しくありません。</source>
        <translation>The swept quantity is not valid.</translation>
    </message>
    <message>
        <source>掃引の始めと終わりは有限の数にしてください。</source>
        <translation>The sweep&apos;s start and end must be finite numbers.</translation>
    </message>
    <message>
        <source>掃引の段数は 2 から %1 までにしてください。</source>
        <translation>The sweep&apos;s number of steps must be from 2 to %1.</translation>
    </message>
    <message>
        <source>対数の掃引では始めと終わりを正の数にしてください。</source>
        <translation>A logarithmic sweep needs a positive start and end.</translation>
    </message>
    <message>
        <source>材料は %1 のどれかにしてください。</source>
        <translation>Make the material one of %1.</translation>
    </message>
    <message>
        <source>ノート</source>
        <translation>Notebook</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>今のパラメータの実行をノートに加える</source>
        <translation>Add a run of the current parameters to the notebook</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Shown</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>新規ノート(&amp;N)</source>
        <translation>&amp;New Notebook</translation>
    </message>
    <message>
        <source>ノートを開く(&amp;O)...</source>
        <translation>&amp;Open Notebook...</translation>
    </message>
    <message>
        <source>ノートを保存(&amp;S)</source>
        <translation>&amp;Save Notebook</translation>
    </message>
    <message>
        <source>ノート.helvarin</source>
        <translation>notebook.helvarin</translation>
    </message>
    <message>
        <source>保存していないノート</source>
        <translation>Unsaved Notebook</translation>
    </message>
    <message>
        <source>ノートの変更はファイルに保存されていません。保存しますか？</source>
        <translation>The notebook&apos;s changes are not saved in a file. Save them?</translation>
    </message>
    <message>
        <source>ノートの %1 件の実行はファイルに保存されていません。保存しますか？</source>
        <translation>Runs of the notebook not saved in a file: %1. Save the notebook?</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>保存しない(&amp;N)</source>
        <translation>Do&amp;n&apos;t Save</translation>
    </message>
    <message>
        <source>ノートを開けません</source>
        <translation>Cannot open the notebook</translation>
    </message>
    <message>
        <source>

開いているノートはそのままです。</source>
        <translation>

The open notebook stays as it is.</translation>
    </message>
    <message>
        <source>別のコピーの実行</source>
        <translation>Runs of Another Copy</translation>
    </message>
    <message>
        <source>ノートに加える(&amp;A)</source>
        <translation>&amp;Add to Notebook</translation>
    </message>
    <message>
        <source>後で(&amp;L)</source>
        <translation>&amp;Later</translation>
    </message>
    <message>
        <source>保存しない場合も、今のノートはこのブラウザーに残り、次にページを開いたときに加えられます。</source>
        <translation>If you don&apos;t save it, the notebook stays in this browser, and the page offers its runs the next time it opens.</translation>
    </message>
    <message numerus="yes">
        <source>閉じた別のタブか前のノートに、どのファイルにもない実行が %n 件残っています。</source>
        <translation>
            <numerusform>A closed tab or an earlier notebook left %n run that no file holds.</numerusform>
            <numerusform>A closed tab or an earlier notebook left %n runs that no file holds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>run name</name>
    <message>
        <source>モジュール</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>フィット: %1</source>
        <translation>Fit: %1</translation>
    </message>
    <message>
        <source>初期値</source>
        <translation>Initial values</translation>
    </message>
    <message>
        <source>変更なし</source>
        <translation>No change</translation>
    </message>
</context>
<context>
    <name>study</name>
    <message>
        <source>格子の計算は「%1」で止まりました。この値はその時点のものです。</source>
        <translation>The grid run stopped with &quot;%1&quot;. This value is the one it had reached by then.</translation>
    </message>
</context>
<context>
    <name>sweep</name>
    <message>
        <source>スイープ</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>G（光）</source>
        <translation>G (irradiance)</translation>
    </message>
    <message>
        <source>TC（セル温度）</source>
        <translation>TC (cell temperature)</translation>
    </message>
    <message>
        <source>から</source>
        <translation>from</translation>
    </message>
    <message>
        <source>まで</source>
        <translation>to</translation>
    </message>
    <message>
        <source>点数</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>対数</source>
        <translation>Logarithmic</translation>
    </message>
    <message>
        <source>スイープを追加</source>
        <translation>Add Sweep</translation>
    </message>
    <message>
        <source>グラフ:</source>
        <translation>Plot:</translation>
    </message>
    <message>
        <source>合わせた直線</source>
        <translation>Fitted line</translation>
    </message>
    <message>
        <source>スイープの組を選ぶと、特性値をその変数に対して描きます</source>
        <translation>Choose a sweep&apos;s group to plot a figure against the swept variable</translation>
    </message>
    <message>
        <source>%1 と %2（%3 点）</source>
        <translation>%2 against %1 (%3 points)</translation>
    </message>
    <message>
        <source>Voc の温度係数（厳密解に合わせた直線の傾き）: %1 mV/K</source>
        <translation>Temperature coefficient of Voc (slope of the line fitted to the exact solution): %1 mV/K</translation>
    </message>
    <message>
        <source>光が 10 倍になるごとの Voc の増加: %1 mV/桁（n·kT/q·ln 10 = %2 mV/桁）</source>
        <translation>Rise of Voc per tenfold light: %1 mV/decade (n·kT/q·ln 10 = %2 mV/decade)</translation>
    </message>
    <message>
        <source>Isc は光に比例: Isc / G = %1 mA/(W/m²)、比例の直線からのずれは最大 %2 %</source>
        <translation>Isc is proportional to the light: Isc / G = %1 mA/(W/m²), at most %2 % off the proportional line</translation>
    </message>
</context>
</TS>
