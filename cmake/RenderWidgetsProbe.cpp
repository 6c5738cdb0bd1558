// Built only by the test render_refuses_widgets, which expects this to fail to compile.
#include <QtWidgets/QWidget>

int main() { return 0; }
