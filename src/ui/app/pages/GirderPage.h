#pragma once
// The glued laminated girder's pages (kind 6): "Dzwigar" of the tab "Przekrój",
// "dzwigar" of "Geometria" (length, slope, type, span, height at the support) and
// "Dzwigar" of "Obciążenia". The girder has no calculation; its inputs feed its drawing.

#include <functional>

class QWidget;
class InputBinder;

namespace GirderPage {
QWidget* BuildPrzekroj();
QWidget* BuildGeometria();
QWidget* BuildObciazenia();
// Repaint: repaints the drawing pane after a change.
void Connect(InputBinder& Binder, std::function<void()> Repaint);
} // namespace GirderPage
