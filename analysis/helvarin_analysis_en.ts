<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
    <name>helvarin::analysis::AnalysisWindow</name>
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
        <source>ノート</source>
        <translation>Notebook</translation>
    </message>
    <message>
        <source>スイープ</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>ノート(&amp;N)</source>
        <translation>&amp;Notebook</translation>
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
        <source>このランのモジュールの配置は読めません</source>
        <translation>The module layout of this run cannot be read</translation>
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
n はセル 1 個あたり。「この値を使う」は曲線全体の n × %1 を入れます。</source>
        <translation>
n is per cell. &quot;Use Values&quot; enters n × %1 for the whole curve.</translation>
    </message>
    <message>
        <source>
1000 W/m²・T %1 K のセル (シリコンの値で各条件に変換)</source>
        <translation>
The cell at 1000 W/m² and T %1 K (translated to each condition with silicon&apos;s values)</translation>
    </message>
    <message>
        <source>この値を使う</source>
        <translation>Use Values</translation>
    </message>
</context>
<context>
    <name>helvarin::analysis::NotebookCommands</name>
    <message>
        <source>Helvarin ノート (*.helvarin);;すべてのファイル (*)</source>
        <translation>Helvarin notebooks (*.helvarin);;All files (*)</translation>
    </message>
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
        <source>削除を元に戻す(&amp;U)</source>
        <translation>&amp;Undo Removal</translation>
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
        <source>ノートを保存できません</source>
        <translation>Cannot save the notebook</translation>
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
        <source>ノートに名前を付けて保存</source>
        <translation>Save Notebook As</translation>
    </message>
    <message>
        <source>ノート.helvarin</source>
        <translation>notebook.helvarin</translation>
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
        <source>%1 を読めません（%2）。</source>
        <translation>Cannot read %1 (%2).</translation>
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
</context>
</TS>
