#pragma once

#include <QLatin1String>
#include <QObject>

namespace helvarin::test {

// The widget of this type and object name inside `parent`; null when there is none.
template <class Widget>
Widget* named(const QObject* parent, const char* name) {
    return parent->findChild<Widget*>(QLatin1String(name));
}

}  // namespace helvarin::test
