// Prints the text on the clipboard of the display it is started on: a message box copies its
// title, text and buttons there on Ctrl+C, which is how the end-to-end scripts read what it says.
#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    std::fputs(QGuiApplication::clipboard()->text().toUtf8().constData(), stdout);
    return 0;
}
