#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDockWidget>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QWidget>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>

// Checks of a window at the size it opens with: widgets a layout placed side by side that
// overlap, labels and buttons whose text does not fit them, and texts left untranslated.

inline QString describe(const QWidget* w) {
    return QStringLiteral("%1 \"%2\" %3,%4 %5×%6")
        .arg(QString::fromLatin1(w->metaObject()->className()),
             qobject_cast<const QLabel*>(w) ? qobject_cast<const QLabel*>(w)->text()
                                            : w->objectName())
        .arg(w->x())
        .arg(w->y())
        .arg(w->width())
        .arg(w->height());
}

// Pairs of visible widgets that a layout placed side by side but that overlap, at any depth.
inline QStringList overlaps(const QWidget* root) {
    QStringList found;
    const QList<QWidget*> children = root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (root->layout() != nullptr) {
        QList<QWidget*> placed;
        for (QWidget* w : children) {
            if (w->isVisible() && !w->isWindow()) placed << w;
        }
        for (qsizetype i = 0; i < placed.size(); ++i) {
            for (qsizetype j = i + 1; j < placed.size(); ++j) {
                if (placed[i]->geometry().intersects(placed[j]->geometry()))
                    found << describe(placed[i]) + QStringLiteral(" overlaps ") + describe(placed[j]);
            }
        }
    }
    for (QWidget* w : children) {
        if (w->isVisible()) found << overlaps(w);
    }
    return found;
}

// Visible labels whose text does not fit them.
inline QStringList cutLabels(const QWidget* root) {
    QStringList found;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            continue;
        const QRect room = label->contentsRect();
        // an access key's "&" is not drawn
        QString text = label->text();
        if (label->buddy() != nullptr) text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        const QFontMetrics metrics(label->font());
        const QRect needed =
            label->wordWrap()
                ? metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap,
                                       text)
                : metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, text);
        if (needed.width() > room.width() || needed.height() > room.height())
            found << describe(label);
    }
    return found;
}


// The texts a user reads in a window, each with where it is: captions, titles, tool tips,
// menus (also those not open), tabs, list items, table headers, and charts' titles, axes and
// legends. Hidden widgets count too: a tab or a dock not shown yet is one click away.
inline QList<QPair<QString, QString>> windowTexts(const QWidget* root) {
    QList<QPair<QString, QString>> texts;
    const auto add = [&texts](const QObject* where, const QString& kind, const QString& text) {
        if (!text.isEmpty())
            texts.append({QStringLiteral("%1 %2 (%3)")
                              .arg(QString::fromLatin1(where->metaObject()->className()),
                                   where->objectName(), kind),
                          text});
    };
    QList<const QWidget*> widgets{root};
    for (const QWidget* w : root->findChildren<QWidget*>()) widgets << w;
    for (const QWidget* w : widgets) {
        if (w->isWindow()) add(w, QStringLiteral("title"), w->windowTitle());
        add(w, QStringLiteral("tool tip"), w->toolTip());
        add(w, QStringLiteral("status tip"), w->statusTip());
        if (auto* label = qobject_cast<const QLabel*>(w)) add(w, QStringLiteral("text"), label->text());
        if (auto* button = qobject_cast<const QAbstractButton*>(w))
            add(w, QStringLiteral("text"), button->text());
        if (auto* box = qobject_cast<const QGroupBox*>(w)) add(w, QStringLiteral("title"), box->title());
        if (auto* dock = qobject_cast<const QDockWidget*>(w))
            add(w, QStringLiteral("title"), dock->windowTitle());
        if (auto* edit = qobject_cast<const QLineEdit*>(w))
            add(w, QStringLiteral("placeholder"), edit->placeholderText());
        if (auto* status = qobject_cast<const QStatusBar*>(w))
            add(w, QStringLiteral("message"), status->currentMessage());
        if (auto* tabs = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(w, QStringLiteral("tab"), tabs->tabText(i));
                add(w, QStringLiteral("tab tip"), tabs->tabToolTip(i));
            }
        }
        if (auto* combo = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i) add(w, QStringLiteral("item"), combo->itemText(i));
        }
        if (auto* header = qobject_cast<const QHeaderView*>(w); header && header->model()) {
            for (int i = 0; i < header->count(); ++i) {
                add(w, QStringLiteral("header"),
                    header->model()->headerData(i, header->orientation()).toString());
                add(w, QStringLiteral("header tip"),
                    header->model()->headerData(i, header->orientation(), Qt::ToolTipRole).toString());
            }
        }
        if (auto* items = qobject_cast<const QAbstractItemView*>(w); items && items->model()) {
            const QAbstractItemModel* model = items->model();
            for (int row = 0; row < model->rowCount(items->rootIndex()); ++row) {
                for (int column = 0; column < model->columnCount(items->rootIndex()); ++column) {
                    const QModelIndex index = model->index(row, column, items->rootIndex());
                    add(w, QStringLiteral("cell"), index.data().toString());
                    add(w, QStringLiteral("cell tip"), index.data(Qt::ToolTipRole).toString());
                }
            }
        }
        if (auto* view = qobject_cast<const QChartView*>(w); view && view->chart()) {
            const QChart* chart = view->chart();
            add(w, QStringLiteral("chart title"), chart->title());
            for (const QAbstractAxis* axis : chart->axes()) add(w, QStringLiteral("axis"), axis->titleText());
            for (const QAbstractSeries* series : chart->series())
                add(w, QStringLiteral("series"), series->name());
            for (const QLegendMarker* marker : chart->legend()->markers())
                add(w, QStringLiteral("legend"), marker->label());
        }
        for (const QAction* action : w->actions()) {
            add(w, QStringLiteral("action"), action->text());
            add(w, QStringLiteral("action tip"), action->toolTip() == action->text().remove(QLatin1Char('&'))
                                                     ? QString()
                                                     : action->toolTip());
            if (action->menu() != nullptr) add(w, QStringLiteral("menu"), action->menu()->title());
        }
    }
    return texts;
}

// Japanese characters: kana, ideographs, Japanese punctuation and full-width forms; not the
// full-width minus "－" of a figure not determined, which every language shows.
inline const QRegularExpression& japaneseCharacters() {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{3300}-\\x{9fff}\\x{ff01}-\\x{ff0c}\\x{ff0e}-\\x{ffef}]"));
    return japanese;
}

// Texts of the window with Japanese characters in them, but the language menu's "日本語" that
// names Japanese in its own script.
inline QStringList japaneseTexts(const QWidget* root) {
    QStringList found;
    for (const auto& [where, text] : windowTexts(root)) {
        if (text != QStringLiteral("日本語") && text.contains(japaneseCharacters()))
            found << where + QStringLiteral(": ") + text;
    }
    return found;
}

// Visible buttons, group boxes and tabs whose text needs more room than they have; with the
// labels of cutLabels.
inline QStringList cutTexts(const QWidget* root) {
    QStringList found = cutLabels(root);
    // a push button's text within its bevel: its size hint has a least width of its own, which a
    // button of one arrow is narrower than
    for (const QPushButton* button : root->findChildren<QPushButton*>()) {
        if (!button->isVisible() || button->text().isEmpty()) continue;
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QString text = QString(button->text())
                                 .replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        if (button->fontMetrics().horizontalAdvance(text) > room.width())
            found << describe(button) + QStringLiteral(" \"") + button->text() + QStringLiteral("\"");
    }
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (qobject_cast<const QPushButton*>(button) || !button->isVisible() ||
            button->text().isEmpty() || button->inherits("QToolButton"))
            continue;
        if (button->sizeHint().width() > button->width())
            found << describe(button) + QStringLiteral(" \"") + button->text() + QStringLiteral("\"");
    }
    for (const QGroupBox* box : root->findChildren<QGroupBox*>()) {
        if (!box->isVisible() || box->title().isEmpty()) continue;
        const int needed = box->fontMetrics().horizontalAdvance(box->title()) + 16;
        if (needed > box->width())
            found << describe(box) + QStringLiteral(" \"") + box->title() + QStringLiteral("\"");
    }
    for (const QTabBar* tabs : root->findChildren<QTabBar*>()) {
        if (!tabs->isVisible()) continue;
        for (int i = 0; i < tabs->count(); ++i) {
            const int needed = tabs->fontMetrics().horizontalAdvance(tabs->tabText(i));
            if (needed > tabs->tabRect(i).width())
                found << describe(tabs) + QStringLiteral(" tab \"") + tabs->tabText(i) + QStringLiteral("\"");
        }
    }
    return found;
}

// Texts of a chart that Qt Charts shortened to fit, such as a legend entry cut to "Maximum ...".
inline QStringList elidedChartTexts(const QChartView* view) {
    QStringList found;
    for (const QGraphicsItem* item : view->scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text != nullptr && text->isVisible() && text->toPlainText().endsWith(QStringLiteral("...")))
            found << text->toPlainText();
    }
    return found;
}

// Items of a menu, or menus of a menu bar, that share an access key.
inline QStringList repeatedAccessKeys(const QList<QAction*>& actions) {
    QStringList seen, repeated;
    for (const QAction* action : actions) {
        const qsizetype amp = action->text().indexOf(QLatin1Char('&'));
        if (amp < 0 || amp + 1 >= action->text().size()) continue;
        const QString key = action->text().mid(amp + 1, 1).toLower();
        if (seen.contains(key)) repeated << action->text();
        seen << key;
    }
    return repeated;
}
