#pragma once
// Inputs that several kind pages share with the section design: the deflection-limit
// combos "ug2" .. "ug4" and the load-level pickers "ao1" .. "ao4". Each control works on
// one field of the active element and shows it in its twins on the other pages.

#include <string>

#include <QList>
#include <QString>

#include "render/drawing/Canvas.h"

class QComboBox;
class QWidget;
class InputHost;

namespace LoadInputs {

// "l/150" .. "l/500" and typed text (digits only, a number read as cm).
QComboBox* MakeDeflectionLimitCombo(const QString& Name, QWidget* Parent);
// On leaving the combo and on a text that names an item: item i stores -i, a typed number
// stores that many cm (shown "0.0 cm"), text that is no number shows "Popraw!" /
// "Błąd w zapisie!" and stores nothing. Twins show the same.
void ConnectDeflectionLimit(InputHost& Host, QWidget& Root, QComboBox* Combo);
// The twins under Root, found by their names: for binding, not for filling or editing.
QList<QComboBox*> DeflectionLimitCombos(QWidget& Root);
QList<QComboBox*> LoadLevelPickers(QWidget& Root);
// The twins of every page built so far, kept under Root: what the handlers and the filling
// work on. Found on the first call and again by FindTwins once a page is built later.
struct TTwinCombos {
    QList<QComboBox*> Limits; // ug*
    QList<QComboBox*> Levels; // ao*
};
const TTwinCombos& Twins(QWidget& Root);
void FindTwins(QWidget& Root);
// Every deflection-limit combo shows Ug.
void FillDeflectionLimits(const QList<QComboBox*>& Combos, double Ug);
// The handler itself (what leaving the combo runs), with the twins it shows the value in.
void DeflectionLimitExit(InputHost& Host, const QList<QComboBox*>& Twins, QComboBox* Combo);
void DeflectionLimitExit(InputHost& Host, QWidget& Root, QComboBox* Combo);

// "na górnej powierzchni" 0.5, "w osi środkowej" 0, "na dolnej powierzchni" -0.5.
QComboBox* MakeLoadLevelPicker(const QString& Name, QWidget* Parent);
void ConnectLoadLevel(InputHost& Host, QWidget& Root, QComboBox* Picker);
void FillLoadLevels(const QList<QComboBox*>& Pickers, double Level);
// Each item with its picture Prefix + index ("POLOZENIE_OBC_" or "POLOZENIE_OBC_C"), timber
// in Fill; a disabled picker shows it greyed. Called again when the colours change.
void ShowLoadLevelPictures(QComboBox* Picker, const std::string& Prefix, TColor Fill);

} // namespace LoadInputs
