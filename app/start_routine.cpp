#include "start_routine.h"

#include "HELP.h"
#include "Unit4.h"
#include "application.h"
#include "helvarin/exceptions.h"

// The program takes no options, and Qt's own (-reverse, -geometry, -style, …) must not reach it
// either: the application object is given only the program's name. QT_QPA_PLATFORM and Qt's
// other environment variables still apply.
int StartProgram(int argc, char** argv) {
    int programNameOnly = argc > 0 ? 1 : 0;
    TApplication Application(programNameOnly, argv);
    try {
        Application.CreateForm<TForm1>();
        Application.CreateForm<TAboutBox>();
        Application.Run();
    } catch (const helvarin::Exception& e) {
        Application.ShowException(e);
    }
    return 0;
}
