#include "start_routine.h"

#include <QTimer>

#include "application.h"
#include "common/exceptions.h"
#include "HELP.h"
#include "language_choice.h"
#include "notebook_guard.h"
#include "notebook_recovery.h"
#include "notebook_store.h"
#include "Unit4.h"

// The program takes no options, and Qt's own (-reverse, -geometry, -style, …) must not reach it
// either: the application object is given only the program's name. QT_QPA_PLATFORM and Qt's
// other environment variables still apply. The runs notebook comes back from the last session;
// the application owns it, so it outlives the forms. Runs another copy of the program left
// behind are offered once the main window is up; runs its autosave cannot keep are not lost
// when the main window closes.
int StartProgram(int argc, char** argv) {
    int programNameOnly = argc > 0 ? 1 : 0;
    TApplication Application(programNameOnly, argv);
    installLanguage(Application);
    try {
        auto* notebook = new helvarin::analysis::NotebookStore(
            helvarin::analysis::NotebookStore::defaultAutosavePath(), &Application);
        TForm1* form = Application.CreateForm<TForm1>();
        form->setNotebook(notebook);
        new helvarin::analysis::NotebookGuard(notebook, form);
        Application.CreateForm<TAboutBox>();
        QTimer::singleShot(0, form,
                           [notebook, form] { helvarin::analysis::offerLeftRuns(notebook, form); });
        Application.Run();
    } catch (const helvarin::common::Exception& e) {
        Application.ShowException(e);
    }
    return 0;
}
