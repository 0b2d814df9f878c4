<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
</TS>
