#pragma once

#include <QString>
#include <QTemporaryDir>
#include <cmath>
#include <fstream>

#include "exact/exact_solution.h"

// A silicon cell's curve with a little scatter, as a tracer writes it: 60 points in V and mA,
// in `cell.csv` of `dir`.
inline QString writeMeasurement(const QTemporaryDir& dir) {
    const auto cell = helvarin::exact::cell_from_inputs(1, 0.035, 0.5, 1000, 1e-12, 1.2, 300);
    const QString path = dir.filePath(QStringLiteral("cell.csv"));
    std::ofstream out(path.toStdString());
    out.precision(17);
    out << "V,I [mA]\n";
    const double Voc = helvarin::exact::voltage_at(cell, 0);
    for (int i = 0; i < 60; ++i) {
        const double V = 1.05 * Voc * i / 59;
        out << V << ',' << (helvarin::exact::current_at(cell, V) + 3e-5 * std::sin(7.3 * i)) * 1e3
            << '\n';
    }
    return path;
}
