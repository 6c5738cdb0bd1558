#pragma once
// The program's start: the application, the splash, the services and the windows that live
// until the program ends, then the message loop.

int RunLumora(int argc, char** argv);
