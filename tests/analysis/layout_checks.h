#pragma once

#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

// Checks of a window at the size it opens with: widgets a layout placed side by side that
// overlap, and labels whose text does not fit them.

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

