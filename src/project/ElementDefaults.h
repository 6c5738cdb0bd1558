#pragma once
// Default values of the element blocks and of a new element. Each Default* operation
// writes its whole block (what it does not name is 0); MakeConnectionBlock writes every
// field of the joint but its first byte.

#include "model/record/ElementRec.h"

#include "project/SettingsStore.h"

void DefaultLoadBlock(TDaneDodatkowe& Block);
void DefaultBucklingScheme(TBucklingScheme& Scheme);
void DefaultElementOptions(TDaneWyboczenia& Block);
void DefaultElementExtra(TDaneDodatkowe2& Block);
// The fastener joint derived from the element's parameters; LibraryFlag is kept.
void MakeConnectionBlock(const TParametryObliczen& Params, TDaneLacznika& Block);

// The calculation parameters of a new element.
void DefaultCalcParams(TParametryObliczen& Params);
// The print parameters of a new element: the author ("DefaultName") and the drawing
// layout ("Zaawansowane", each size within the print set-up range) from the settings.
// Flags 19 and 20 are kept.
void DefaultPrintParams(const SettingsStore& Store, TParametryWydruku& Print);

// Makes Element a new element: cleared whole to zeros (so nothing of what it held
// survives), then named "Element 1" and given every block's defaults.
void SetElementDefaults(const SettingsStore& Store, TElementRec& Element);
