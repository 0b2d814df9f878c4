#pragma once

#include <QWidget>
#include <optional>

#include "notebook/notebook.h"

#include "notebook_table_model.h"

class QAction;
class QModelIndex;
class QPushButton;
class QTableView;

namespace helvarin::analysis {

class NotebookStore;

// The runs of the notebook as a table: colour, shown or hidden, name (edited in place), the
// seven inputs and the grid's nine figures, with the exact figure and the grid's reason in
// each figure's tooltip. Double-clicking a colour picks another. The selection stays on its run
// through every change of the notebook; when that run is deleted, the next one is chosen.
// Choosing a run only shows it: its values replace the parameters by a command of their own.
class NotebookPanel : public QWidget {
    Q_OBJECT

public:
    enum Column {
        ColourColumn = NotebookTableModel::ColourColumn,
        ShownColumn = NotebookTableModel::ShownColumn,
        NameColumn = NotebookTableModel::NameColumn,
        FirstInputColumn = NotebookTableModel::FirstInputColumn
    };
    static constexpr int kFirstFigureColumn = NotebookTableModel::kFirstFigureColumn;

    struct Actions {
        QAction *moveUp, *moveDown, *remove, *removeGroup, *useValues;
    };

    NotebookPanel(NotebookStore* store, QWidget* parent = nullptr);

    const Actions& actions() const { return actions_; }

    std::optional<std::size_t> selectedRun() const;
    void selectRun(std::size_t index);

    void moveSelectedUp();
    void moveSelectedDown();
    void recolourSelected();
    void removeSelected();
    void setSelectedGroupShown(bool shown);
    void removeSelectedGroup();
    // Asks for the selected run's values in the parameters.
    void useSelected();

    // The widest a column grows by its texts; the name's may take twice this.
    int maximumColumnWidth() const;

signals:
    // The run at `index` of the notebook was chosen to be looked at.
    void runChosen(std::size_t index);
    // The values of the run at `index` are to replace the parameters.
    void valuesRequested(std::size_t index);
    void recordRequested();

private:
    void createActions();
    void rebuild();
    std::optional<std::size_t> findChosenRun(std::size_t near) const;
    void doubleClicked(const QModelIndex& index);
    void selectionChanged();
    void updateButtons();
    void fitColumns();

    // The rows a column's width is measured on, as many as Qt measures for its contents.
    static constexpr int kRowsMeasured = 1000;

    NotebookStore* store_;
    NotebookTableModel* model_;
    QTableView* table_;
    QPushButton *recordButton_, *upButton_, *downButton_, *colourButton_, *removeButton_;
    QPushButton *showGroupButton_, *hideGroupButton_, *useButton_;
    bool rebuilding_ = false;
    Actions actions_{};
    // The run whose texts were last loaded, to find it again after the notebook changes.
    std::optional<NotebookRun> chosen_;
};

}  // namespace helvarin::analysis
