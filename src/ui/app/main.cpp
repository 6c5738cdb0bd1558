/*
 * Passes the command line to RunLumora and returns its exit code.
 */
#include "ui/app/Startup.h"

int main(int argc, char** argv) { return RunLumora(argc, argv); }
