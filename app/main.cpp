#include "start_routine.h"

int main(int argc, char** argv) { return StartProgram(argc, argv); }
