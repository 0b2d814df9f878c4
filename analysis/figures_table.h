#pragma once

#include <QTableWidget>
#include <vector>

#include "figure_rows.h"

namespace helvarin::analysis {

// The nine figures: exact, as the main window's grid gives them (with the reason as tooltip
// where the grid gives none), and the difference.
class FiguresTable : public QTableWidget {
    Q_OBJECT

public:
    explicit FiguresTable(QWidget* parent = nullptr);

    void showRows(const std::vector<FigureRow>& rows);
    const std::vector<FigureRow>& rows() const { return rows_; }
    QSize sizeHint() const override;

    enum Column { NameColumn, ExactColumn, GridColumn, DifferenceColumn };

private:
    std::vector<FigureRow> rows_;
};

}  // namespace helvarin::analysis
