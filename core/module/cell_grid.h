#pragma once

namespace helvarin::module {

// Where a module's cells sit in its picture, row by row as the string runs through them: cell
// counts of 12 and more that six divides are 6 rows (a 60-cell module is 6 rows of 10, as real
// modules are), other counts a near square. The string runs left to right along the first row,
// back along the second, and so on.
struct CellGrid {
    int rows, columns;
};
CellGrid cell_grid(int cells);

struct GridSpot {
    int row, column;
};
GridSpot grid_spot(const CellGrid& grid, int cell);
// The cell drawn at a spot of the grid, or −1 where no cell of the `cells` is.
int cell_at_spot(const CellGrid& grid, int cells, GridSpot spot);

}  // namespace helvarin::module
