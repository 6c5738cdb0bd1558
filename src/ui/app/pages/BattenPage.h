#pragma once
// The battens' inputs: the page "laty" of the geometry tab (slope, batten and support
// spacings, the static scheme, stability and renovation) and the page "Łaty" of the loads
// tab (covering, snow, wind and the assembly force). Rows go into the main window's
// binder; the scheme's radio buttons share one handler.

class InputBinder;
class InputHost;
class QWidget;
class TRoofLoadCalculators;

#include <functional>

namespace BattenPage {
QWidget* BuildGeometry(); // "laty"
QWidget* BuildLoads();    // "Laty"
// Calc (may be null): the load windows behind the "..." buttons; Refill fills the
// controls again after a load window changed values.
void Connect(InputBinder& Binder, InputHost& Host, QWidget& Root,
             TRoofLoadCalculators* Calc = nullptr, std::function<void()> Refill = {});
// The scheme's radio buttons from the record (the binder fills the other controls).
void AfterFill(InputHost& Host, QWidget& Root);
} // namespace BattenPage
