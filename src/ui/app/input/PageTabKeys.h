#pragma once
// Tab pressed on the tab bar of a tab widget of input pages goes to the first control of
// the page shown that takes the focus by Tab, wherever the page's controls stand in the
// window's focus chain (pages built apart and added later stand at its end).

class QTabWidget;

void SendTabIntoPage(QTabWidget& Pages);
