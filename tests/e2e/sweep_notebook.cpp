// Writes a notebook of one sweep, Rs from 0 to 48 Ω in 25 runs over the default cell, to the
// file named on the command line: the 25 runs the analysis window's screenshots show.
#include <fstream>
#include <iostream>

#include "notebook/notebook_file.h"
#include "notebook/notebook_runs.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sweep_notebook FILE\n";
        return 2;
    }
    helvarin::notebook::Notebook notebook;
    helvarin::notebook::Sweep sweep;
    sweep.parameter = 2;
    sweep.from = 0;
    sweep.to = 48;
    sweep.steps = 25;
    helvarin::notebook::add_sweep(notebook, helvarin::quantities::kDefaultTexts, sweep);
    std::ofstream out(argv[1], std::ios::binary);
    out << helvarin::notebook::write_notebook(notebook);
    return out.good() ? 0 : 1;
}
