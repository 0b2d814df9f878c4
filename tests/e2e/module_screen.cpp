// The module window alone, on a real display, with the 156 mm silicon cell and the layout file
// example's breakdown (−15 V, 0.002, 3), so that the shaded group's diode can conduct: prints
// where its cell number 4 (index 3) lies on the screen once the window shows, for a real click
// to shade it, and a point of that cell clear of its texts, whose colour tells its power; then
// runs until it is closed.
#include <QApplication>
#include <QTest>
#include <clocale>
#include <iostream>

#include "language_choice.h"
#include "module_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    installLanguage(app);
    helvarin::modulewindow::ModuleWindow window;
    window.setCell({"243.36", "0.0375", "0.004", "500", "1e-12", "1.2", "298.15"});
    auto shape = window.panel()->shape();
    shape.breakdown = {0.002, -15, 3};
    window.panel()->setShape(shape);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 60000)) return 1;
    const QRect cell = window.cellMap()->cellRect(3);
    const QPoint at = window.cellMap()->mapToGlobal(cell.center());
    const QPoint plain = window.cellMap()->mapToGlobal(cell.topRight() + QPoint(-9, 9));
    std::cout << at.x() << ' ' << at.y() << ' ' << plain.x() << ' ' << plain.y() << std::endl;
    return app.exec();
}
