/*
 * Lays a module's cells out row by row in a grid and converts between cell number and spot;
 * mirroring an odd row undoes itself, so both directions use the same formula.
 */
#include "module/cell_grid.h"

#include <algorithm>
#include <cmath>

namespace helvarin::module {

CellGrid cell_grid(int cells) {
    int rows = 6;
    if (cells < 12 || cells % 6 != 0) {
        const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(cells))));
        // Ten cells give 4 columns and 3 rows; the lower bounds of 1 keep zero cells from dividing
        // by zero.
        rows = std::max(1, (cells + columns - 1) / std::max(1, columns));
    }
    return {rows, std::max(1, (cells + rows - 1) / rows)};
}

GridSpot grid_spot(const CellGrid& grid, int cell) {
    const int row = cell / grid.columns;
    const int column = cell % grid.columns;
    return {row, row % 2 == 1 ? grid.columns - 1 - column : column};
}

int cell_at_spot(const CellGrid& grid, int cells, GridSpot spot) {
    if (spot.row < 0 || spot.row >= grid.rows || spot.column < 0 || spot.column >= grid.columns)
        return -1;
    const int column = spot.row % 2 == 1 ? grid.columns - 1 - spot.column : spot.column;
    const int cell = spot.row * grid.columns + column;
    // The last row may be partly empty: 5 cells in 2 rows of 3 leave its left spot without one.
    return cell < cells ? cell : -1;
}

}  // namespace helvarin::module
