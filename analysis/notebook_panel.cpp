/*
 * Shows the store's runs in a table and turns buttons, shortcuts and double clicks into calls on
 * the store or signals to the outside. The panel does not edit its rows after such a call; the
 * store's changed signal leads to rebuild(), which makes the model follow and restores the
 * selection. A row number is used directly as an index into the store's runs. The run last chosen
 * is remembered apart from its row, so that it can be found again after runs move or vanish.
 */
#include "notebook_panel.h"

#include <QAction>
#include <algorithm>
#include <limits>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QItemSelectionModel>
#include <QTableView>
#include <QVBoxLayout>

#include "notebook/notebook_words.h"
#include "notebook_store.h"

using helvarin::notebook::NotebookRun;

namespace helvarin::analysis {

NotebookPanel::NotebookPanel(NotebookStore* store, QWidget* parent)
    : QWidget(parent), store_(store) {
    model_ = new NotebookTableModel(store, this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("runsTable"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at most is selected, which lets selectedRun() take the first and ignore the rest.
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    table_->verticalHeader()->setVisible(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setTextElideMode(Qt::ElideRight);

    auto button = [this](const QString& text, const QString& tip) {
        auto* b = new QPushButton(text, this);
        b->setToolTip(tip);
        // Inside a dialog, an auto-default button would be pressed by Enter.
        b->setAutoDefault(false);
        return b;
    };
    recordButton_ = button(QString::fromUtf8(notebook::record_caption()),
                           QString::fromUtf8(notebook::record_tip()));
    recordButton_->setObjectName(QStringLiteral("recordRun"));
    upButton_ = button(QStringLiteral("↑"), tr("選んだ実行を上へ"));
    downButton_ = button(QStringLiteral("↓"), tr("選んだ実行を下へ"));
    colourButton_ = button(tr("色..."), tr("選んだ実行の色を変える"));
    removeButton_ = button(QString::fromUtf8(notebook::remove_caption()),
                           tr("選んだ実行を削除（Ctrl+Z で元に戻す）"));
    showGroupButton_ = button(tr("組を表示"), tr("選んだ実行の組（スイープ）を全部表示"));
    hideGroupButton_ = button(tr("組を隠す"), tr("選んだ実行の組（スイープ）を全部隠す"));
    useButton_ = button(tr("値を使う"),
                        tr("選んだ実行の値をパラメータに入れる（Ctrl+Z で元に戻す）"));
    for (QPushButton* b : {upButton_, downButton_})
        b->setFixedWidth(b->fontMetrics().height() * 2 + 8);

    // two rows, so that the panel fits a narrow column of tabs
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(recordButton_);
    buttons->addSpacing(8);
    for (QPushButton* b : {upButton_, downButton_, colourButton_, useButton_}) buttons->addWidget(b);
    buttons->addStretch(1);
    auto* moreButtons = new QHBoxLayout;
    for (QPushButton* b : {removeButton_, showGroupButton_, hideGroupButton_})
        moreButtons->addWidget(b);
    moreButtons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addLayout(moreButtons);
    layout->addWidget(table_, 1);

    connect(recordButton_, &QPushButton::clicked, this, &NotebookPanel::recordRequested);
    connect(upButton_, &QPushButton::clicked, this, &NotebookPanel::moveSelectedUp);
    connect(downButton_, &QPushButton::clicked, this, &NotebookPanel::moveSelectedDown);
    connect(colourButton_, &QPushButton::clicked, this, &NotebookPanel::recolourSelected);
    connect(removeButton_, &QPushButton::clicked, this, &NotebookPanel::removeSelected);
    connect(useButton_, &QPushButton::clicked, this, &NotebookPanel::useSelected);
    connect(showGroupButton_, &QPushButton::clicked, this, [this] { setSelectedGroupShown(true); });
    connect(hideGroupButton_, &QPushButton::clicked, this,
            [this] { setSelectedGroupShown(false); });
    // Must come before rebuild(), whose updateButtons() uses actions_.useValues.
    createActions();
    connect(table_, &QTableView::doubleClicked, this, &NotebookPanel::doubleClicked);
    // The selection model is the one that setModel() installed above; setting another model later
    // would replace it and this connection would no longer serve.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &NotebookPanel::selectionChanged);
    connect(store_, &NotebookStore::changed, this, &NotebookPanel::rebuild);
    rebuild();
}

void NotebookPanel::createActions() {
    auto action = [this](const QString& text, QKeySequence key, void (NotebookPanel::*slot)()) {
        auto* a = new QAction(text, this);
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    actions_.moveUp = action(tr("上へ(&P)"), Qt::ALT | Qt::Key_Up, &NotebookPanel::moveSelectedUp);
    actions_.moveDown =
        action(tr("下へ(&N)"), Qt::ALT | Qt::Key_Down, &NotebookPanel::moveSelectedDown);
    actions_.remove =
        action(tr("実行を削除(&D)"), QKeySequence::Delete, &NotebookPanel::removeSelected);
    actions_.removeGroup =
        action(tr("組を削除(&G)"), QKeySequence(), &NotebookPanel::removeSelectedGroup);
    actions_.useValues = action(tr("選んだ実行の値を使う(&L)"), Qt::CTRL | Qt::SHIFT | Qt::Key_R,
                                &NotebookPanel::useSelected);
}

// Empty when nothing is selected, which each caller must check before it indexes the runs.
std::optional<std::size_t> NotebookPanel::selectedRun() const {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty()) return std::nullopt;
    return static_cast<std::size_t>(rows.front().row());
}

void NotebookPanel::selectRun(std::size_t index) { table_->selectRow(static_cast<int>(index)); }

namespace {

// A run is the same run while what it was computed from and what it gave stay; its name,
// colour and visibility may change.
bool sameRun(const NotebookRun& a, const NotebookRun& b) {
    return a.inputs == b.inputs && a.time == b.time && a.group == b.group &&
           a.results == b.results;
}

}  // namespace

// Equal runs can occur more than once, so the match nearest to `near` wins. With near = 4 and
// matches at rows 1 and 5, the distances are 3 and 1 and row 5 is taken. At equal distances the
// upper row stays, because the comparison is strict.
std::optional<std::size_t> NotebookPanel::findChosenRun(std::size_t near) const {
    if (!chosen_) return std::nullopt;
    const auto& runs = store_->runs();
    std::optional<std::size_t> found;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        // Subtracts the smaller from the larger, since an unsigned difference below zero would
        // wrap to a huge number.
        const auto distance = [near](std::size_t k) { return k > near ? k - near : near - k; };
        if (sameRun(runs[r], *chosen_) && (!found || distance(r) < distance(*found))) found = r;
    }
    return found;
}

// The table follows the notebook as a whole. The selection follows its run; when the run is
// gone, the row that took its place is chosen, so that the parameters show what is selected.
void NotebookPanel::rebuild() {
    // Selection signals sent while the rows are rebuilt still refresh the buttons, but must not
    // replace chosen_ or announce a run.
    rebuilding_ = true;
    // Taken before the model follows, as that can change which row is selected.
    const std::optional<std::size_t> selected = selectedRun();
    const auto& runs = store_->runs();
    model_->follow();
    std::optional<std::size_t> next;
    if (selected) {
        next = findChosenRun(*selected);
        // The same index now holds the next run. If row 4 of 5 runs was the last and is removed, 4
        // < 4 fails and the selection is cleared.
        if (!next && *selected < runs.size()) next = selected;
    }
    if (next) {
        table_->selectRow(static_cast<int>(*next));
    } else {
        table_->clearSelection();
    }
    fitColumns();
    // Lowered before the call below, which would otherwise return early and announce nothing.
    rebuilding_ = false;
    updateButtons();
    // Announces a run only when another one took the place. A move, a new name or a new colour
    // keeps sameRun() true, so the parameters are not touched.
    if (next && !(chosen_ && sameRun(runs[*next], *chosen_))) selectionChanged();
}

// Each column as wide as its texts, up to a limit: a fitted value's seventeen digits are read in
// the tooltip, not by widening the table. No column is narrower than its shortest text, so that
// a column whose every text is long still shows one of them whole.
void NotebookPanel::fitColumns() {
    table_->resizeColumnsToContents();
    const int widest = maximumColumnWidth();
    // Caps the measuring, so that a long notebook does not ask for the size of every cell.
    const int rows = std::min(model_->rowCount(), kRowsMeasured);
    for (int column = 0; column < model_->columnCount(); ++column) {
        // Names get twice the room of the other columns.
        int limit = column == NameColumn ? 2 * widest : widest;
        if (table_->columnWidth(column) <= limit) continue;
        int shortest = std::numeric_limits<int>::max();
        for (int row = 0; row < rows; ++row) {
            shortest = std::min(shortest,
                                table_->sizeHintForIndex(model_->index(row, column)).width());
        }
        // Raises the limit to the shortest text. With a limit of 100 and texts of 130, 150 and 180
        // the limit becomes 130; if one text needs only 40, it stays 100. Without rows `shortest`
        // is still the largest int and must not be used.
        if (rows > 0) limit = std::max(limit, shortest);
        if (table_->columnWidth(column) > limit) table_->setColumnWidth(column, limit);
    }
}

// Measured in the table's own font, so the limit grows with the text size; the 12 added pixels
// leave room around the text.
int NotebookPanel::maximumColumnWidth() const {
    return table_->fontMetrics().horizontalAdvance(QStringLiteral("0.0000000000")) + 12;
}

void NotebookPanel::doubleClicked(const QModelIndex& index) {
    // Double clicks in other columns are left to the table's edit triggers.
    if (index.column() != ColourColumn) return;
    // recolourSelected() works on the selection, so the clicked row has to be selected first.
    selectRun(static_cast<std::size_t>(index.row()));
    recolourSelected();
}

void NotebookPanel::selectionChanged() {
    updateButtons();
    if (rebuilding_) return;
    if (const auto index = selectedRun()) {
        // Keeps the run and not its index, because findChosenRun() compares contents after the
        // rows have shifted. When the selection becomes empty, the last chosen run stays and
        // nothing is announced.
        chosen_ = store_->runs()[*index];
        emit runChosen(*index);
    }
}

void NotebookPanel::updateButtons() {
    const std::optional<std::size_t> index = selectedRun();
    // A group number above 0 marks a run that belongs to a group.
    const bool grouped = index && store_->runs()[*index].group > 0;
    upButton_->setEnabled(index && *index > 0);
    // Adds to the index instead of subtracting from the size, which would wrap for an empty
    // notebook. With 3 runs, row 2 gives 3 < 3 and the button is off.
    downButton_->setEnabled(index && *index + 1 < store_->runs().size());
    colourButton_->setEnabled(index.has_value());
    useButton_->setEnabled(index.has_value());
    actions_.useValues->setEnabled(index.has_value());
    removeButton_->setEnabled(index.has_value());
    showGroupButton_->setEnabled(grouped);
    hideGroupButton_->setEnabled(grouped);
}

void NotebookPanel::moveSelectedUp() {
    const auto index = selectedRun();
    // updateButtons() switches off the button but not the Alt+Up action, so the top row has to be
    // checked here too.
    if (!index || *index == 0) return;
    store_->moveUp(*index);
}

void NotebookPanel::moveSelectedDown() {
    const auto index = selectedRun();
    // The same check for Alt+Down at the last row.
    if (!index || *index + 1 >= store_->runs().size()) return;
    store_->moveDown(*index);
}

void NotebookPanel::recolourSelected() {
    const auto index = selectedRun();
    if (!index) return;
    const QColor colour = QColorDialog::getColor(
        QColor(QString::fromStdString(store_->runs()[*index].colour)), this, tr("実行の色"));
    // A cancelled dialog returns an invalid colour, and the run then keeps its own. The name
    // passed on has the form #rrggbb.
    if (colour.isValid()) store_->recolour(*index, colour.name());
}

void NotebookPanel::useSelected() {
    // Only asks for the values to be used; whoever receives the signal changes the parameters.
    if (const auto index = selectedRun()) emit valuesRequested(*index);
}

void NotebookPanel::removeSelected() {
    // Nothing is asked first, since Ctrl+Z brings the run back.
    if (const auto index = selectedRun()) store_->remove(*index);
}

void NotebookPanel::setSelectedGroupShown(bool shown) {
    const auto index = selectedRun();
    // A run outside any group is left alone, although the buttons are already off for it.
    if (index && store_->runs()[*index].group > 0) {
        store_->setGroupShown(store_->runs()[*index].group, shown);
    }
}

void NotebookPanel::removeSelectedGroup() {
    const auto index = selectedRun();
    // The action for this stays enabled whatever is selected, so this check alone keeps a run
    // without a group from being passed on.
    if (index && store_->runs()[*index].group > 0)
        store_->removeGroup(store_->runs()[*index].group);
}

}  // namespace helvarin::analysis
