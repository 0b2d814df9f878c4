#include "start_routine.h"

#include "application.h"
#include "common/exceptions.h"
#include "HELP.h"
#include "notebook_store.h"
#include "Unit4.h"

// The program takes no options, and Qt's own (-reverse, -geometry, -style, …) must not reach it
// either: the application object is given only the program's name. QT_QPA_PLATFORM and Qt's
// other environment variables still apply. The runs notebook comes back from the last session;
// the application owns it, so it outlives the forms.
int StartProgram(int argc, char** argv) {
    int programNameOnly = argc > 0 ? 1 : 0;
    TApplication Application(programNameOnly, argv);
    try {
        auto* notebook = new helvarin::analysis::NotebookStore(
            helvarin::analysis::NotebookStore::defaultAutosavePath(), &Application);
        Application.CreateForm<TForm1>()->setNotebook(notebook);
        Application.CreateForm<TAboutBox>();
        Application.Run();
    } catch (const helvarin::Exception& e) {
        Application.ShowException(e);
    }
    return 0;
}
