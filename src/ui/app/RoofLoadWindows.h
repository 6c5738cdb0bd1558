#pragma once
// The roof load windows the main window keeps for the run (covering, battens' covering,
// insulation, snow, wind, the purlin loads) and the calculators behind the "..." buttons
// of the roof members' load edits. The windows are built when a button first needs one,
// not with the main window. Without the load-definition library the program uses
// its own windows.

#include <memory>

class ProgramPaths;
class QWidget;
class RoofLoadCalculators;

class RoofLoadWindows {
public:
    RoofLoadWindows(const ProgramPaths& Paths, QWidget* Owner);
    ~RoofLoadWindows();
    RoofLoadCalculators& Calculators();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
