#pragma once
// The "Co to jest?" texts of the main window's own controls, found by object name.

class QWidget;

void SetMainWindowWhatsThis(QWidget& Main);
