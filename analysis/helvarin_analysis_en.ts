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
        <source>セル: %1</source>
        <translation>Cell: %1</translation>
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
    <name>NotebookRows</name>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Shown</translation>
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
        <source>ノート.helvarin</source>
        <translation>notebook.helvarin</translation>
    </message>
    <message>
        <source>ノートを保存できません</source>
        <translation>Cannot save the notebook</translation>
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
        <source>特性値をクリップボードにコピーしました</source>
        <translation>Figures copied to the clipboard</translation>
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
        <source>モジュールの配置</source>
        <translation>Module Layout</translation>
    </message>
    <message>
        <source>モジュールウィンドウの今の配置と影は、どのランにも記録されていません。選んだランの配置に置き換えますか？</source>
        <translation>The module window&apos;s layout and shade are kept in no run. Replace them with the chosen run&apos;s layout?</translation>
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
        <source>配布資料(&amp;H)...</source>
        <translation>&amp;Handout...</translation>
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
        <source>フィット</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>測定データを開く(&amp;O)...</source>
        <translation>&amp;Open Measurement...</translation>
    </message>
    <message>
        <source>測定データを開く</source>
        <translation>Open Measurement</translation>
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
        <source>この値を使う</source>
        <translation>Use Values</translation>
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
        <source>直列セル数(&amp;N)</source>
        <translation>Cells i&amp;n series</translation>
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
        <source>測定データはまだありません。ファイルをウィンドウにドロップしても開けます。</source>
        <translation>No measurement yet. A file dropped on the window opens too.</translation>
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
        <source>フィット値</source>
        <translation>Fitted value</translation>
    </message>
    <message>
        <source>標準誤差</source>
        <translation>Standard error</translation>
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
        <source>フィットできません</source>
        <translation>Cannot fit</translation>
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
        <source>残差の RMS: |Isc| の %1 %</source>
        <translation>RMS of the residuals: %1 % of |Isc|</translation>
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
        <source>保存していないノート</source>
        <translation>Unsaved Notebook</translation>
    </message>
    <message>
        <source>ノートの %1 件の実行はファイルに保存されていません。保存しますか？</source>
        <translation>Runs of the notebook not saved in a file: %1. Save the notebook?</translation>
    </message>
    <message>
        <source>保存しない場合も、今のノートは「最近使ったノート」から開けます。</source>
        <translation>If you do not save it, the notebook can still be opened from &quot;Recent Notebooks&quot;.</translation>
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
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ノートを残せません</source>
        <translation>Cannot keep the notebook</translation>
    </message>
    <message>
        <source>

開いているノートはそのままです。</source>
        <translation>

The open notebook stays as it is.</translation>
    </message>
    <message>
        <source>新しいノートを始めました</source>
        <translation>Started a new notebook</translation>
    </message>
    <message>
        <source>ノートを開けません</source>
        <translation>Cannot open the notebook</translation>
    </message>
    <message>
        <source>%1 を開きました（%2 件）</source>
        <translation>Opened %1 (runs: %2)</translation>
    </message>
    <message>
        <source>%1 に保存しました</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>ノートを開く</source>
        <translation>Open Notebook</translation>
    </message>
    <message>
        <source>%1 に書き出しました</source>
        <translation>Exported to %1</translation>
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
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>パラメータを元に戻しました</source>
        <translation>The parameters are as they were</translation>
    </message>
    <message>
        <source>ノートの変更はファイルに保存されていません。保存しますか？</source>
        <translation>The notebook&apos;s changes are not saved in a file. Save them?</translation>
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
        <source>ノートを自動保存できなかったため、%1 件の実行はどのファイルにもありません。終了する前に保存しますか？</source>
        <translation>The notebook could not be autosaved, so its %1 runs are in no file. Save them before ending?</translation>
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
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>前回のノートを読めません</source>
        <translation>Cannot read the last notebook</translation>
    </message>
</context>
<context>
    <name>helvarin::analysis::NotebookPanel</name>
    <message>
        <source>表示</source>
        <translation>Shown</translation>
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
        <source>削除</source>
        <translation>Delete</translation>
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
        <source>別のコピーの実行</source>
        <translation>Runs of Another Copy</translation>
    </message>
    <message>
        <source>同時に開いていた別のコピーが %1 に %2 件の実行を残しています。</source>
        <translation>Another copy that was open at the same time left runs in %1: %2.</translation>
    </message>
    <message>
        <source>今のノートに加えるか、別のノートとして残して「最近使ったノート」から開けるようにします。</source>
        <translation>Add them to the current notebook, or keep them as a separate notebook that opens from &quot;Recent Notebooks&quot;.</translation>
    </message>
    <message>
        <source>ノートに加える(&amp;A)</source>
        <translation>&amp;Add to Notebook</translation>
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
        <source>キャンセル</source>
        <translation>Cancel</translation>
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
