#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "analysis_test_main.h"
#include "analysis_window.h"
#include "conditions/cell_presets.h"
#include "conditions/conditions.h"
#include "figures_table.h"
#include "handout_page.h"
#include "light_panel.h"
#include "module_window.h"
#include "parameter_panel.h"

using helvarin::analysis::AnalysisWindow;
using helvarin::conditions::kCellPresets;
using helvarin::modulewindow::ModuleWindow;

namespace {

// What poppler's tool prints for the file, or why it could not.
QString popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return tool + QStringLiteral(" failed: ") + process.readAllStandardError();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page's words with every space and line break taken out, as the words are looked for.
QString pageWords(const QString& pdf) {
    return popplerOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
        .remove(QRegularExpression(QStringLiteral("\\s")));
}

// The page's lines as poppler lays them out, each with its runs of spaces made one.
QStringList pageLines(const QString& pdf) {
    QStringList lines = popplerOutput(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                            .split(QLatin1Char('\n'));
    for (QString& line : lines) line = line.simplified();
    return lines;
}

QString withoutSpaces(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

bool isA4Page(const QString& pdf) {
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {pdf});
    return info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))) &&
           info.contains(QStringLiteral("(A4)"));
}

// The share of a band of rows that is not white.
double ink(const QImage& image, int fromRow, int toRow, int fromColumn = 0, int toColumn = -1) {
    if (toColumn < 0) toColumn = image.width();
    qint64 inked = 0;
    for (int y = fromRow; y < toRow; ++y) {
        for (int x = fromColumn; x < toColumn; ++x)
            inked += image.pixel(x, y) != qRgb(255, 255, 255);
    }
    return double(inked) / double(qint64(toRow - fromRow) * (toColumn - fromColumn));
}

QAction* presetAction(QWidget* window, int k) {
    const std::string_view label = helvarin::conditions::preset_label(kCellPresets[k]);
    const QString text =
        QStringLiteral("&%1 %2").arg(k + 1).arg(QString::fromUtf8(label.data(), label.size()));
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

}  // namespace

// The page a teacher prints from either window, and the cells a lesson starts from.
class HandoutTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AnalysisWindow> window_;
    QTemporaryDir dir_;

private slots:
    void init() {
        QVERIFY(dir_.isValid());
        window_ = std::make_unique<AnalysisWindow>();
        window_->resize(1366, 740);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void analysisPageIsOneA4PageWithEveryPart() {
        window_->light()->setMaterial(1);
        const QString pdf = dir_.filePath(QStringLiteral("handout.pdf"));
        QVERIFY(window_->writeHandout(pdf));
        QVERIFY(isA4Page(pdf));
        const QString words = pageWords(pdf);
        // the cell as typed, its material, and each figure exact and as the grid finds it
        QVERIFY2(words.contains(QStringLiteral("Rsh5000Ω")), qPrintable(words));
        QVERIFY(words.contains(withoutSpaces(window_->light()->material()->currentText())));
        // each row of the table on one line, in its order
        const QStringList lines = pageLines(pdf);
        for (const auto& row : window_->figures()->rows()) {
            QStringList cells{row.name, row.unit, row.exact, row.grid, row.difference};
            cells.removeAll(QString());
            QVERIFY2(lines.contains(cells.join(QLatin1Char(' '))), qPrintable(cells.join(' ')));
        }
    }

    // The picture page: title and cell at the top, the chart, the table under it, and nothing in
    // the bottom margin.
    void analysisPngIsTheSamePageAt150Dpi() {
        // half the light: the grid gives no figure, and the page notes why for each
        window_->light()->setLight(500);
        const QString png = dir_.filePath(QStringLiteral("handout.png"));
        QVERIFY(window_->writeHandout(png));
        const QImage page(png);
        QCOMPARE(page.size(), QSize(1240, 1754));
        QCOMPARE(qRound(page.dotsPerMeterX() * 0.0254), 150);
        const int mm = 1240 / 210;
        QVERIFY(ink(page, 0, 8 * mm) == 0);  // the margin
        QVERIFY(ink(page, 15 * mm, 30 * mm) > 0.005);
        QVERIFY(ink(page, 60 * mm, 150 * mm) > 0.02);
        QCOMPARE(ink(page, 1754 - 14 * mm, 1754), 0.0);
    }

    // However tall the picture and however many the notes, the page keeps its bottom margin:
    // the picture gives way.
    void thePictureGivesWayToTheWords_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("notes");
        QTest::newRow("wide, no notes") << QSize(1600, 900) << 0;
        QTest::newRow("tall, no notes") << QSize(400, 2000) << 0;
        QTest::newRow("tall, many notes") << QSize(400, 2000) << 12;
    }
    void thePictureGivesWayToTheWords() {
        QFETCH(QSize, picture);
        QFETCH(int, notes);
        helvarin::handout::Page page;
        page.title = QStringLiteral("Title");
        page.lines << QStringLiteral("A line");
        QImage grey(picture, QImage::Format_RGB32);
        grey.fill(Qt::gray);
        page.pictures << grey;
        page.tables << helvarin::handout::Table{{"a", "b"}, QList<QStringList>(9, {"1", "2"})};
        for (int k = 0; k < notes; ++k) {
            page.notes << QStringLiteral(
                              "A note long enough to be wrapped onto a second line of "
                              "the page, as the grid's reasons are in English, %1.")
                              .arg(k);
        }
        const QImage image = helvarin::handout::pageImage(page, 150);
        const int mm = 1240 / 210;
        QCOMPARE(ink(image, 1754 - 14 * mm, 1754), 0.0);
        QVERIFY(ink(image, 40 * mm, 80 * mm) > 0.1);
    }

    // A box the core cannot read: the chart still shows the last cell, so no page is made of it.
    void noPageWhileABoxCannotBeRead() {
        window_->parameters()->edit(2)->setText(QStringLiteral("1o"));
        const QString pdf = dir_.filePath(QStringLiteral("unread.pdf"));
        QVERIFY(!window_->writeHandout(pdf));
        QVERIFY(!QFile::exists(pdf));
    }

    void modulePageShowsTheShadeBesideTheCurves() {
        window_->openModule();
        ModuleWindow* module = window_->moduleWindow();
        QVERIFY(QTest::qWaitForWindowExposed(module));
        module->panel()->setBrushLight(0.2);
        module->paintCell(0);
        const QString pdf = dir_.filePath(QStringLiteral("module.pdf"));
        QVERIFY(module->writeHandout(pdf));
        QVERIFY(isA4Page(pdf));
        const QString words = pageWords(pdf);
        for (const QString& line : module->figuresText().split(QLatin1Char('\n')))
            QVERIFY2(words.contains(withoutSpaces(line)), qPrintable(line));
        QVERIFY(words.contains(QStringLiteral("Jo1e-13A/cm²")));

        const QString png = dir_.filePath(QStringLiteral("module.png"));
        QVERIFY(module->writeHandout(png));
        const QImage page(png);
        QCOMPARE(page.size(), QSize(1240, 1754));
        // the cells on the left half, the curves on the right, both under the words
        const int mm = 1240 / 210;
        QVERIFY(ink(page, 60 * mm, 110 * mm, 15 * mm, 100 * mm) > 0.05);
        QVERIFY(ink(page, 60 * mm, 110 * mm, 110 * mm, 195 * mm) > 0.02);
    }

    void presetsSetTheCellAndItsMaterial_data() {
        QTest::addColumn<int>("preset");
        for (int k = 0; k < int(kCellPresets.size()); ++k) QTest::newRow(kCellPresets[k].name) << k;
    }
    void presetsSetTheCellAndItsMaterial() {
        QFETCH(int, preset);
        window_->setTexts({"2", "0.02", "1", "100", "1e-10", "2", "320"});
        window_->light()->setMaterial(2);
        QAction* action = presetAction(window_.get(), preset);
        QVERIFY(action != nullptr);
        // the menu names where the numbers come from
        if (*kCellPresets[preset].source != '\0')
            QCOMPARE(action->toolTip(), QString::fromUtf8(kCellPresets[preset].source));
        action->trigger();
        QCOMPARE(window_->parameters()->texts(),
                 helvarin::conditions::preset_texts(kCellPresets[preset]));
        const std::string_view material =
            helvarin::conditions::material_label(kCellPresets[preset].material);
        QCOMPARE(window_->light()->material()->currentText(),
                 QString::fromUtf8(material.data(), material.size()));
        // the chart and the figures are of the preset
        QVERIFY(window_->analysis().has_value());
        QCOMPARE(window_->analysis()->inputs[0], std::stod(kCellPresets[preset].texts[0]));

        window_->openModule();
        ModuleWindow* module = window_->moduleWindow();
        module->setCell(
            helvarin::conditions::preset_texts(kCellPresets[(preset + 1) % kCellPresets.size()]));
        QAction* inModule = presetAction(module, preset);
        QVERIFY(inModule != nullptr);
        inModule->trigger();
        QCOMPARE(module->texts(), helvarin::conditions::preset_texts(kCellPresets[preset]));
    }
};

HELVARIN_ANALYSIS_TEST_MAIN(HandoutTest)
#include "handout_test.moc"
