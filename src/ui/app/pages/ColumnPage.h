#pragma once
// The column inputs: the page "słup" of "Geometria" (height and the two buckling-length
// coefficients, each with the window that derives it) and the page "słup" of "Obciążenia"
// (axial force and moments; its duration picker belongs to the timber inputs).

class QWidget;
class InputBinder;
class InputHost;
class TWspWybSlupDrDlg;

namespace ColumnPage {
// Fill the two (titled, empty) pages with their inputs.
void BuildGeometry(QWidget* Page);
void BuildLoads(QWidget* Page);
// The rows and the "..." buttons; Root is the window holding the controls and owning the
// buckling-length window, which is made on its first use.
void Connect(InputBinder& Binder, InputHost& Host, QWidget& Root);
// The "..." button of miy1 (Y true) or miz1.
void MuButtonClick(InputHost& Host, QWidget& Root, bool Y);
} // namespace ColumnPage
