<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
</context>
<context>
    <name>helvarin::analysis::AnalysisChart</name>
    <message>
        <source>電圧 V [V]</source>
        <translation>Voltage V [V]</translation>
    </message>
    <message>
        <source>Vmax × Imax（FF = 面積の比）</source>
        <translation>Vmax × Imax (FF = ratio of the areas)</translation>
    </message>
    <message>
        <source>厳密解</source>
        <translation>Exact solution</translation>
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
        <source>接線（Isc で傾き 1/Rsc、Voc で 1/Roc）</source>
        <translation>Tangents (slope 1/Rsc at Isc, 1/Roc at Voc)</translation>
    </message>
    <message>
        <source>基準のセル（1000 W/m²、T）</source>
        <translation>Reference cell (1000 W/m², T)</translation>
    </message>
    <message>
        <source>メイン画面の格子の点</source>
        <translation>Main window&apos;s grid points</translation>
    </message>
    <message>
        <source>出力電力 P = −V·I [mW]</source>
        <translation>Output power P = −V·I [mW]</translation>
    </message>
    <message>
        <source>電流 −I [mA]（発電を正）</source>
        <translation>Current −I [mA] (generation positive)</translation>
    </message>
    <message>
        <source>電流 I [mA]</source>
        <translation>Current I [mA]</translation>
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
</context>
<context>
    <name>helvarin::analysis::AnalysisWindow</name>
    <message>
        <source>解析 - Helvarin</source>
        <translation>Analysis - Helvarin</translation>
    </message>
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
        <source>片対数</source>
        <translation>Semi-log</translation>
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
        <source>エクスポート(&amp;E)...</source>
        <translation>&amp;Export...</translation>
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
        <source>モジュール(&amp;U)...</source>
        <translation>Mod&amp;ule...</translation>
    </message>
    <message>
        <source>閉じる(&amp;W)</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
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
        <source>光と温度</source>
        <translation>Light and Temperature</translation>
    </message>
    <message>
        <source>特性値</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>この光と温度のセル: %1: %2</source>
        <translation>The cell at this light and temperature: %1: %2</translation>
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
        <source>PNG 画像 (*.png);;SVG 画像 (*.svg);;CSV（特性値と曲線） (*.csv)</source>
        <translation>PNG image (*.png);;SVG image (*.svg);;CSV, figures and curve (*.csv)</translation>
    </message>
    <message>
        <source>特性値をクリップボードにコピーしました</source>
        <translation>Figures copied to the clipboard</translation>
    </message>
    <message>
        <source>モジュール</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>ノート</source>
        <translation>Notebook</translation>
    </message>
    <message>
        <source>スイープ</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>解析 - %1 - Helvarin</source>
        <translation>Analysis - %1 - Helvarin</translation>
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
        <source>光の強さ</source>
        <translation>Irradiance</translation>
    </message>
    <message>
        <source>T と同じ</source>
        <translation>Same as T</translation>
    </message>
    <message>
        <source>セル温度をパラメータの T に合わせる</source>
        <translation>Keeps the cell temperature at the parameters&apos; T</translation>
    </message>
    <message>
        <source>カスタム</source>
        <translation>Custom</translation>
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
    <message>
        <source>1000 W/m²、T に戻す</source>
        <translation>Back to 1000 W/m² and T</translation>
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
        <source>材料</source>
        <translation>Material</translation>
    </message>
</context>
<context>
    <name>helvarin::analysis::ResidualChart</name>
    <message>
        <source>電圧 V [V]</source>
        <translation>Voltage V [V]</translation>
    </message>
    <message>
        <source>残差 [%]</source>
        <translation>Residual [%]</translation>
    </message>
    <message>
        <source>残差 (フィット − 測定)/|Isc|、重みなし: 最大 %1 %</source>
        <translation>Residual (fit − measured)/|Isc|, unweighted: largest %1 %</translation>
    </message>
</context>
<context>
    <name>helvarin::analysis::SweepPanel</name>
    <message>
        <source>G（光）</source>
        <translation>G (irradiance)</translation>
    </message>
    <message>
        <source>TC（セル温度）</source>
        <translation>TC (cell temperature)</translation>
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
        <source>今のパラメータの一つを振った実行を、一つの組としてノートに加える</source>
        <translation>Adds runs with one of the current parameters varied to the notebook, as one group</translation>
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
        <source>グラフ:</source>
        <translation>Plot:</translation>
    </message>
    <message>
        <source>厳密解</source>
        <translation>Exact solution</translation>
    </message>
    <message>
        <source>メイン画面の格子</source>
        <translation>Main window&apos;s grid</translation>
    </message>
    <message>
        <source>合わせた直線</source>
        <translation>Fitted line</translation>
    </message>
    <message>
        <source>スイープを追加(&amp;W)</source>
        <translation>Add S&amp;weep</translation>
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
