/*
 * Presses the Go! button of a real main window and compares the sixteen text boxes and the message
 * boxes that the run leaves behind. The fixture opens a window before each test or data row and
 * closes it afterwards. A test fills the input boxes, sets up a MessageBoxRecorder, clicks, and
 * then reads the result boxes and the recorded messages; the recorder has to exist before the
 * click to see what the click brings up. The expected messages are Japanese, so the tests hold for
 * a run in that language.
 */
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "Unit4.h"
#include "app_test.h"
#include "main_window_fixture.h"

namespace {

// In the order of inputBoxes(), so index 3 is Edit4 (Rsh), 5 is Edit6 (n) and 6 is Edit7 (T). The
// data rows copy this list and replace single entries, which keeps the seven entries that
// setTexts() needs.
const QStringList kDefaultInputs = {"0.5", "0.01", "10", "5000", "1e-13", "1", "300"};
// A different marker for each result box, Edit8 to Edit16, so that both an overwritten box and two
// exchanged boxes show up in a comparison.
const QStringList kTyped = {"r8", "r9", "r10", "r11", "r12", "r13", "r14", "r15", "r16"};
const QStringList kZeros = {"0", "0", "0", "0", "0", "0", "0", "0", "0"};

// Worked out from the path of the running executable, here the test program itself, so the
// expected caption follows that program's name and cannot be a fixed text.
QString title() { return applicationTitle(QCoreApplication::applicationFilePath()); }
QString executableName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

}  // namespace

class GoButtonTest : public QObject, private helvarin::test::MainWindowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. If the check fails, the test
    // body is not run, so no test touches a window that did not open.
    void init() { QVERIFY(openMainWindow()); }
    void cleanup() { closeMainWindow(); }

    void defaultRunShowsTheNineFigures() {
        MessageBoxRecorder recorder;
        clickGo();
        QCOMPARE(recorder.boxes.size(), 0);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments. The figures agree with each other: 0.53 V times 4.645 mA gives 2.462 mW, and
        // 2.462 mW over 0.5 cm² at 100 mW/cm² gives 4.924 %.
        QCOMPARE(results(), (QStringList{"0.653", "-4.99", "2.462", "0.53", "-4.645", "0.756",
                                         "4.924", "12.929", "5000"}));
        QCOMPARE(inputs(), kDefaultInputs);
    }

    // Each fault ends the run where it happens; its message box is the only trace besides the
    // result boxes the run wrote before it. Typed texts in the result boxes show what was kept.
    void faults_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("captions");  // "title" or "file"
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("results");

        // A text that is no number stops the run before it writes a result box, so the typed
        // markers survive.
        QStringList word = kDefaultInputs;
        word[3] = "x";
        QTest::newRow("word in Rsh") << word << QStringList{"title"}
                                     << QStringList{"'x' は浮動小数点数ではありません."} << kTyped;
        QStringList empty = kDefaultInputs;
        empty[0] = "";
        QTest::newRow("empty S") << empty << QStringList{"title"}
                                 << QStringList{"'' は浮動小数点数ではありません."} << kTyped;
        // Two inputs are bad, at index 1 and index 4. The single message names 'abc', which pins
        // that Edit2 is read before Edit5 and that reading stops at the first bad text.
        QStringList words = kDefaultInputs;
        words[1] = "abc";
        words[4] = "def";
        QTest::newRow("first word read")
            << words << QStringList{"title"} << QStringList{"'abc' は浮動小数点数ではありません."}
            << kTyped;
        // The inputs are readable here and the fault comes later, in a division. By then the
        // result boxes have been set to 0, so zeros are expected in place of the markers.
        QStringList n0 = kDefaultInputs;
        n0[5] = "0";
        QTest::newRow("n 0") << n0 << QStringList{"title"}
                             << QStringList{"0 による浮動小数点数除算."} << kZeros;
        QStringList t0 = kDefaultInputs;
        t0[6] = "0";
        QTest::newRow("T 0") << t0 << QStringList{"title"}
                             << QStringList{"0 による浮動小数点数除算."} << kZeros;
        QStringList rsh0 = kDefaultInputs;
        rsh0[3] = "0";
        QTest::newRow("Rsh 0") << rsh0 << QStringList{"title"}
                               << QStringList{"0 による浮動小数点数除算."} << kZeros;
    }

    void faults() {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, results);
        setTexts(inputBoxes(), inputs);
        setTexts(resultBoxes(), kTyped);

        MessageBoxRecorder recorder;
        clickGo();
        // The sizes are compared first because a failed QCOMPARE returns from the function; the
        // loop below can then index both lists without running past the end.
        QCOMPARE(recorder.boxes.size(), messages.size());
        for (qsizetype i = 0; i < messages.size(); ++i) {
            QCOMPARE(recorder.boxes[i].caption, captions[i] == "file" ? executableName() : title());
            QCOMPARE(recorder.boxes[i].text, messages[i]);
            QCOMPARE(recorder.boxes[i].icon, QMessageBox::Critical);
        }
        // The fetched locals hide the member functions of the same names, so this-> is needed to
        // read the boxes.
        QCOMPARE(this->results(), results);
        QCOMPARE(this->inputs(), inputs);
        QVERIFY(form_->isVisible());
    }

    // A run whose figures the grid cannot all determine ends normally: "－" in their boxes and
    // one information box that names each with its reason.
    void undeterminedFigures_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("lines");  // the lines after the heading
        QTest::addColumn<bool>("expOverflow");

        // This is the full-width minus sign, not the ASCII hyphen; a plain "-" in a result box
        // would not match.
        const QString d = QStringLiteral("－");
        QStringList square = kDefaultInputs;
        square[0] = "1";
        // The dashes and the named lines must agree: Roc alone keeps a figure, so eight dashes go
        // with eight names, in the order of the result boxes.
        QTest::newRow("S 1") << square << QStringList{d, d, d, d, d, d, d, "11.864", d}
                             << QStringList{"Voc: ", "Isc: ", "Pmax: ", "Vmax: ", "Imax: ",
                                            "FF: ",  "η: ",   "Rsc: "}
                             << false;
        QStringList n2 = kDefaultInputs;
        n2[5] = "2";
        // Isc and Rsc are still determined, which leaves seven dashes and seven names.
        QTest::newRow("n 2") << n2 << QStringList{d, "-4.99", d, d, d, d, d, d, "5000"}
                             << QStringList{"Voc: ", "Pmax: ", "Vmax: ", "Imax: ", "FF: ", "η: ",
                                            "Roc: "}
                             << false;
        QStringList t1 = kDefaultInputs;
        t1[6] = "1";
        QTest::newRow("T 1") << t1 << QStringList{d, d, d, d, d, d, d, d, d}
                             << QStringList{"Voc: ", "Isc: ", "Pmax: ", "Vmax: ", "Imax: ",
                                            "FF: ",  "η: ",   "Roc: ", "Rsc: "}
                             << true;
    }

    void undeterminedFigures() {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        QFETCH(QStringList, lines);
        QFETCH(bool, expOverflow);
        setTexts(inputBoxes(), inputs);

        MessageBoxRecorder recorder;
        clickGo();
        QCOMPARE(this->results(), results);
        QCOMPARE(recorder.boxes.size(), expOverflow ? 2 : 1);
        if (expOverflow) QCOMPARE(recorder.boxes[0].text, QString("exp: OVERFLOW error"));
        // With an exp overflow the run shows two boxes and the information box comes second;
        // otherwise it is the sole one. The size check above guarantees that the list is not
        // empty.
        const ShownBox& shown = recorder.boxes.last();
        QCOMPARE(shown.caption, title());
        QCOMPARE(shown.icon, QMessageBox::Information);
        // Drops the heading and the line after it, so that index 0 is the first named figure.
        const QStringList shownLines = shown.text.split('\n').mid(2);
        QCOMPARE(shownLines.size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(shownLines[i].startsWith(lines[i]), qPrintable(shownLines[i]));
            // At least five characters must follow the name: "Voc: " has five, so its line needs
            // ten or more. A line with a name but no reason fails.
            QVERIFY(shownLines[i].size() > lines[i].size() + 4);
        }
    }

    void theWindowGoesOnWorkingAfterAFault() {
        MessageBoxRecorder recorder;
        form_->Edit6->setText("0");
        clickGo();
        // The new digit lands behind the existing text, turning 300 into 3005. Edit6 still holds
        // 0, so the second click fails in the same way and adds the second box.
        form_->Edit7->setFocus();
        QTest::keyClicks(form_->Edit7, "5");
        clickGo();
        QCOMPARE(recorder.boxes.size(), 2);
        QCOMPARE(recorder.boxes[1].text, QString("0 による浮動小数点数除算."));
        QCOMPARE(form_->Edit7->text(), QString("3005"));
    }

    // A click made by code rather than by an event goes through the same display.
    void aFaultOutsideEventDispatchIsShownAtOnce() {
        MessageBoxRecorder recorder;
        form_->Edit6->setText("0");
        // click() runs the button's handler directly from this function, with no mouse event
        // delivered to the window.
        form_->Button1->click();
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes[0].caption, title());
        QCOMPARE(recorder.boxes[0].text, QString("0 による浮動小数点数除算."));
    }

private:
    // Through the application's event dispatch, where a failed handler's exception is shown.
    void clickGo() { QTest::mouseClick(form_->Button1, Qt::LeftButton); }

    QList<QLineEdit*> inputBoxes() const {
        return {form_->Edit1, form_->Edit2, form_->Edit3, form_->Edit4,
                form_->Edit5, form_->Edit6, form_->Edit7};
    }
    QList<QLineEdit*> resultBoxes() const {
        return {form_->Edit8,  form_->Edit9,  form_->Edit10, form_->Edit11, form_->Edit12,
                form_->Edit13, form_->Edit14, form_->Edit15, form_->Edit16};
    }
    // Pairs boxes and texts by index and runs over the boxes, so texts needs at least as many
    // entries: seven for the inputs, nine for the results.
    static void setTexts(const QList<QLineEdit*>& boxes, const QStringList& texts) {
        for (qsizetype i = 0; i < boxes.size(); ++i) boxes[i]->setText(texts[i]);
    }
    static QStringList texts(const QList<QLineEdit*>& boxes) {
        QStringList texts;
        for (const QLineEdit* box : boxes) texts.append(box->text());
        return texts;
    }
    QStringList inputs() const { return texts(inputBoxes()); }
    QStringList results() const { return texts(resultBoxes()); }
};

int main(int argc, char** argv) { return runAppTest<GoButtonTest>(argc, argv); }

#include "go_button_test.moc"
