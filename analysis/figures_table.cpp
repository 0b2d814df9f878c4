/*
 * Shows the figure rows in a read-only table of fixed size, one row for each result box. The
 * constructor sets headers and row height, which sizeHint multiplies into a height; showRows keeps
 * a copy of the rows and fills the cells, creating items on the first call and reusing them later.
 */
#include "figures_table.h"

#include <QHeaderView>

using helvarin::quantities::kResultBoxes;

namespace helvarin::analysis {

FiguresTable::FiguresTable(QWidget* parent) : QTableWidget(kResultBoxes, 4, parent) {
    const QStringList headers = figureHeaders();
    // The unit header, number 1, is left out because showRows writes the unit in brackets behind
    // the name.
    setHorizontalHeaderLabels({headers[0], headers[2], headers[3], headers[4]});
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(false);  // Tab leaves the table, the arrows move inside it
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    setAccessibleName(tr("特性値"));
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
}

// Tall enough for all nine rows without scrolling.
QSize FiguresTable::sizeHint() const {
    const int rows = verticalHeader()->defaultSectionSize() * rowCount();
    return {QTableWidget::sizeHint().width(),
            horizontalHeader()->sizeHint().height() + rows + 2 * frameWidth()};
}

// Expects no more rows than the kResultBoxes the table was built with, since no row is added here;
// with fewer, the remaining rows keep their old texts.
void FiguresTable::showRows(const std::vector<FigureRow>& rows) {
    rows_ = rows;
    // the columns fit their contents: laid out once for all the cells, not once for each
    scheduleDelayedItemsLayout();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const FigureRow& row = rows[r];
        const QString name = row.unit.isEmpty() ? row.name : row.name + " [" + row.unit + "]";
        const QString texts[4] = {name, row.exact, row.grid, row.difference};
        for (int c = 0; c < 4; ++c) {
            QTableWidgetItem* cell = item(r, c);
            if (cell == nullptr) {
                cell = new QTableWidgetItem;
                if (c != NameColumn) cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                setItem(r, c, cell);
            }
            cell->setText(texts[c]);
        }
        // An empty reason also clears the tooltip left by earlier rows.
        item(r, ExactColumn)->setToolTip(row.exactReason);
        item(r, GridColumn)->setToolTip(row.gridReason);
    }
}

}  // namespace helvarin::analysis
