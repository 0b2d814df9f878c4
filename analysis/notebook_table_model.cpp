/*
 * Serves the store's runs to a Qt table view, one run per row, building cell values on request
 * instead of copying them. data() reads the store directly, but the row count is the cached rows_,
 * which after construction changes only in follow(), so the view learns of added or removed rows
 * through a model reset. Edits go the other way: setData() hands them to the store, and
 * dataChanged comes from follow(), which has to be called once the store has changed.
 */
#include "notebook_table_model.h"

#include <QColor>
#include <QCoreApplication>

#include "notebook/notebook_words.h"
#include "notebook_rows.h"
#include "notebook_store.h"

using helvarin::notebook::NotebookRun;
using helvarin::notebook::shown_input;
using helvarin::quantities::kResultBoxes;

namespace helvarin::analysis {

NotebookTableModel::NotebookTableModel(NotebookStore* store, QObject* parent)
    : QAbstractTableModel(parent), store_(store), rows_(static_cast<int>(store->runs().size())) {}

int NotebookTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

// The first figure sits at column 3 + 7 = 10, so nine figures make 19 columns.
int NotebookTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFirstFigureColumn + kResultBoxes;
}

QVariant NotebookTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_) return {};
    const NotebookRun& run = store_->runs()[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    const auto text = [&]() -> QString {
        if (column == NameColumn) return QString::fromStdString(run.name);
        // The figure test comes first because figure columns also pass the input test below.
        // Column 12 reads results[2], column 5 reads inputs[2].
        if (column >= kFirstFigureColumn)
            return QString::fromStdString(run.results[column - kFirstFigureColumn]);
        if (column >= FirstInputColumn)
            return QString::fromStdString(run.inputs[column - FirstInputColumn]);
        return {};
    };
    switch (role) {
    case Qt::DisplayRole:
        // Inputs go through shown_input() for display alone; the edit and tooltip roles give the
        // text as stored.
        if (column >= FirstInputColumn && column < kFirstFigureColumn)
            return QString::fromStdString(shown_input(run.inputs[column - FirstInputColumn]));
        return text();
    case Qt::EditRole: return text();
    case Qt::ToolTipRole:
        if (column == ColourColumn)
            return QCoreApplication::translate("helvarin::analysis::NotebookPanel",
                                               "ダブルクリックで色を変える");
        if (column >= kFirstFigureColumn) return figureTooltip(run, column - kFirstFigureColumn);
        if (column == NameColumn || column >= FirstInputColumn) return text();
        return {};
    case Qt::BackgroundRole:
        if (column == ColourColumn) return QColor(QString::fromStdString(run.colour));
        return {};
    case Qt::CheckStateRole:
        // The invalid value returned for other columns keeps the view from drawing a check box
        // there.
        if (column == ShownColumn) return run.shown ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        if (column >= FirstInputColumn) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default: return {};
    }
}

QVariant NotebookTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section == ColourColumn) return QString();
    if (section == ShownColumn)
        return QString::fromUtf8(notebook::shown_header());
    // The list is indexed by table column without an offset, so it needs places for the colour and
    // shown columns too, although their headers are answered above.
    const QStringList headers = notebookHeaders();
    return section >= 0 && section < headers.size() ? headers[section] : QVariant();
}

Qt::ItemFlags NotebookTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == NameColumn) flags |= Qt::ItemIsEditable;
    if (index.column() == ShownColumn) flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool NotebookTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rows_) return false;
    const auto row = static_cast<std::size_t>(index.row());
    if (index.column() == NameColumn && role == Qt::EditRole) {
        store_->rename(row, value.toString());
        return true;
    }
    if (index.column() == ShownColumn && role == Qt::CheckStateRole) {
        store_->setShown(row, static_cast<Qt::CheckState>(value.toInt()) == Qt::Checked);
        return true;
    }
    return false;
}

void NotebookTableModel::follow() {
    const int rows = static_cast<int>(store_->runs().size());
    if (rows != rows_) {
        // A reset drops the view's selection and any open editor, so it is kept for a changed row
        // count. rows_ must change between the two calls.
        beginResetModel();
        rows_ = rows;
        endResetModel();
    } else if (rows > 0) {
        // An empty table has no valid corner indexes to report, hence the test for rows.
        emit dataChanged(index(0, 0), index(rows - 1, columnCount() - 1));
    }
}

}  // namespace helvarin::analysis
