#pragma once

#include <QAbstractTableModel>

namespace helvarin::analysis {

class NotebookStore;

// The notebook's runs as the rows of the runs table, read from the notebook as the view asks:
// colour, shown (checked), name (edited in place), the seven inputs and the grid's nine figures,
// with the exact figure and the grid's reason in each figure's tooltip. A table of thousands of
// runs costs nothing until its rows are shown.
class NotebookTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { ColourColumn, ShownColumn, NameColumn, FirstInputColumn };
    static constexpr int kFirstFigureColumn = FirstInputColumn + 7;

    explicit NotebookTableModel(NotebookStore* store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A name typed in and the shown box go to the notebook.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // After a change of the notebook: the rows anew when their number changed, their contents
    // otherwise, so that an edit whose own change led here keeps its row.
    void follow();

private:
    NotebookStore* store_;
    int rows_ = 0;
};

}  // namespace helvarin::analysis
