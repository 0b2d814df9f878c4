// The analysis window on a real display at the size it opens with, the perovskite cell chosen
// from its presets at 500 W/m²; once it shows, it writes its handout, and the module window's
// with one cell shaded, as <folder>/analysis.pdf, analysis.png, module.pdf and module.png.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <clocale>

#include "analysis_window.h"
#include "language_choice.h"
#include "layout_panel.h"
#include "light_panel.h"
#include "module_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    installLanguage(app);
    if (argc != 2) return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    helvarin::analysis::AnalysisWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 60000)) return 1;
    // the perovskite cell, the last of the presets, as a teacher chooses it from the menu
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text().startsWith(QStringLiteral("&5 "))) action->trigger();
    }
    window.light()->setLight(500);
    // the chart lays its title out once the events of the change are handled
    QCoreApplication::processEvents();
    if (!window.writeHandout(folder.filePath(QStringLiteral("analysis.pdf"))) ||
        !window.writeHandout(folder.filePath(QStringLiteral("analysis.png"))))
        return 1;
    window.openModule();
    helvarin::modulewindow::ModuleWindow* module = window.moduleWindow();
    if (!QTest::qWaitForWindowExposed(module, 60000)) return 1;
    module->setCell(helvarin::conditions::preset_texts(helvarin::conditions::kCellPresets[2]));
    module->panel()->setBrushLight(0.2);
    module->paintCell(3);
    QCoreApplication::processEvents();
    if (!module->writeHandout(folder.filePath(QStringLiteral("module.pdf"))) ||
        !module->writeHandout(folder.filePath(QStringLiteral("module.png"))))
        return 1;
    return 0;
}
