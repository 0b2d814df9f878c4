#include "HELP.h"
#include "Unit4.h"
#include "application.h"
#include "helvarin/exceptions.h"

// The program takes no options: the main window first (it becomes the main form), then the
// about box, which stays hidden, then the message loop until the main window closes.
int main(int argc, char** argv) {
    TApplication Application(argc, argv);
    try {
        Application.CreateForm<TForm1>();
        Application.CreateForm<TAboutBox>();
        Application.Run();
    } catch (const helvarin::Exception& e) {
        Application.ShowException(e);
    }
    return 0;
}
