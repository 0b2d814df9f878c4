#include "control_layout.h"

#include "helvarin/paint_box.h"
#include "text/language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The IPA fonts keep the character heights of the Japanese system faces the layouts name;
// the fallbacks only matter on a machine without them.
QStringList families(FontFace face) {
    switch (face) {
        case FontFace::Gothic:
            return {"IPAGothic", "Noto Sans Mono CJK JP", "Droid Sans Fallback"};
        case FontFace::PMincho:
            return {"IPAPMincho", "Noto Serif CJK JP", "Droid Sans Fallback"};
        case FontFace::PGothic:
            // PGothic leaves the switch and shares the return below with any value outside the
            // enum.
            break;
    }
    return {"IPAPGothic", "Noto Sans CJK JP", "Droid Sans Fallback"};
}

QFont::StyleHint styleHint(FontFace face) {
    switch (face) {
        case FontFace::Gothic:
            return QFont::TypeWriter;
        case FontFace::PMincho:
            return QFont::Serif;
        case FontFace::PGothic:
            break;
    }
    return QFont::SansSerif;
}

bool isContainer(ControlClass kind) {
    return kind == ControlClass::GroupBox || kind == ControlClass::Panel;
}

// A null parent stands for the client area, so two nulls match but a null never matches a name;
// strcmp must not be given a null.
bool sameName(const char* a, const char* b) {
    return (a == nullptr || b == nullptr) ? a == b : std::strcmp(a, b) == 0;
}

// A caption in the program's language; captions that are the same in every language (symbols,
// units, the title) have no translation and stay as they are.
QString caption(const LayoutEntry& entry) {
    return entry.caption == nullptr ? QString()
                                    : QCoreApplication::translate("Layout", entry.caption);
}

QWidget* createControl(const LayoutEntry& entry, QWidget* parent) {
    const QString caption = ::caption(entry);
    switch (entry.kind) {
        case ControlClass::PaintBox:
            return new helvarin::PaintBox(parent);
        case ControlClass::Label:
        case ControlClass::Image: {
            auto* label = new QLabel(caption, parent);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setTextFormat(Qt::PlainText);
            return label;
        }
        case ControlClass::Panel: {
            // a sunken outer edge around a raised inner one
            auto* panel = new QFrame(parent);
            panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
            return panel;
        }
        case ControlClass::GroupBox:
            return new QGroupBox(caption, parent);
        case ControlClass::Edit:
            return new QLineEdit(QString::fromUtf8(entry.name), parent);
        case ControlClass::Button: {
            auto* button = new QPushButton(caption, parent);
            button->setAutoDefault(false);
            return button;
        }
    }
    return nullptr;
}

// Labels size themselves to their text: the substitute fonts run wider than the faces the
// listed widths were measured in, and a label never cuts its caption short. The classic
// captions keep their listed heights, which clip a bracket's foot; in English every label also
// gets the height its letters reach down to (g, p, y, a comma).
QSize layoutSize(const LayoutEntry& entry, const QWidget* control) {
    const QSize listed(entry.width, entry.height);
    if (entry.kind != ControlClass::Label || entry.caption == nullptr) return listed;
    const QString text = caption(entry);
    const QFontMetrics metrics = control->fontMetrics();
    const QSize advance(metrics.horizontalAdvance(text), 0);
    if (helvarin::text::language() == helvarin::text::Language::Japanese)
        return listed.expandedTo(advance);
    const QRect ink = metrics.tightBoundingRect(text).translated(0, metrics.ascent());
    return listed.expandedTo(advance).expandedTo(QSize(ink.right() + 1, ink.bottom() + 1));
}

// The tab stops below `parent` in tab order, each container replaced by its own tab stops.
void collectTabStops(std::span<const LayoutEntry> layout, const char* parent, QWidget* client,
                     std::vector<QWidget*>& stops) {
    std::vector<const LayoutEntry*> children;
    for (const LayoutEntry& entry : layout) {
        if (sameName(entry.parent, parent) && entry.tabOrder >= 0) children.push_back(&entry);
    }
    // Stable, so controls with equal tab numbers keep their table order.
    std::stable_sort(children.begin(), children.end(),
                     [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
    // For the main window this yields Edit1 to Edit7 (0 to 6), nothing for GroupBox1 (7), whose
    // children are all -1, then Edit8 to Edit16 in place of GroupBox2 (8), then Button1 and
    // Button2: 18 stops.
    for (const LayoutEntry* entry : children) {
        if (isContainer(entry->kind)) {
            collectTabStops(layout, entry->name, client, stops);
        } else {
            stops.push_back(client->findChild<QWidget*>(QString::fromUtf8(entry->name)));
        }
    }
}

}  // namespace

QFont layoutFont(const ControlFont& font) {
    QFont qfont;
    qfont.setFamilies(families(font.face));
    qfont.setStyleHint(styleHint(font.face));
    // setPixelSize needs a positive size, while the tables give -12 for 12 pixels.
    qfont.setPixelSize(std::abs(font.height));
    return qfont;
}

QColor layoutColor(TextColor color) {
    switch (color) {
        case TextColor::Black:
            return QColor(0, 0, 0);
        case TextColor::Navy:
            return QColor(0, 0, 128);
        case TextColor::Red:
            return QColor(255, 0, 0);
        case TextColor::WindowText:
            break;
    }
    return QApplication::palette().color(QPalette::WindowText);
}

void buildLayout(QWidget* client, std::span<const LayoutEntry> layout) {
    for (const LayoutEntry& entry : layout) {
        QWidget* parent = entry.parent == nullptr
                              ? client
                              : client->findChild<QWidget*>(QString::fromUtf8(entry.parent));
        QWidget* control = createControl(entry, parent);
        control->setObjectName(QString::fromUtf8(entry.name));
        control->setFont(layoutFont(entry.font));
        control->setGeometry(QRect(QPoint(entry.left, entry.top), layoutSize(entry, control)));
        QPalette palette = control->palette();
        const QColor color = layoutColor(entry.font.color);
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(role, color);
        }
        control->setPalette(palette);
    }
    std::vector<QWidget*> stops;
    collectTabStops(layout, nullptr, client, stops);
    for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}
