#include "HELP.h"
#include "Unit4.h"
#include "application.h"
#include "helvarin/exceptions.h"
#include "notebook_store.h"

// The program takes no options: the main window first (it becomes the main form), then the
// about box, which stays hidden, then the message loop until the main window closes. The runs
// notebook comes back from the last session; the application owns it, so it outlives the forms.
int main(int argc, char** argv) {
    TApplication Application(argc, argv);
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
