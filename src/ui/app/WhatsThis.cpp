/*
 * Puts help texts on the main window's widgets from a constant table of object names and rich
 * text. One pass looks each name up among the window's children and gives the text to the widget
 * found, so the widgets must exist and be named before the call.
 */
#include "ui/app/WhatsThis.h"

#include <QWidget>

namespace {

struct TWhatsThis {
    const char* Name;
    const char* Text;
};

// Each Name must match a widget's objectName exactly, letter case included.
constexpr TWhatsThis kTexts[] = {
    {"tryb1", "<b>Rodzaj elementu</b><br>Rodzaj aktywnego elementu: przekrój, łata, krokiew, "
              "krokiew narożna lub koszowa, płatew, belka, belka wzmacniana, słup, połączenie. "
              "Zmiana rodzaju pokazuje zakładki danych tego rodzaju."},
    {"TabControl1", "<b>Elementy projektu</b><br>Jedna zakładka na element; kliknięcie wybiera "
                    "element, dwukrotne kliknięcie zmienia jego nazwę."},
    {"PageControl1", "<b>Dane elementu</b><br>Materiał, przekrój, geometria i obciążenia "
                     "aktywnego elementu. Po każdej zmianie element jest przeliczany, gdy "
                     "przeliczanie jest włączone."},
    {"Panel9", "<b>Rodzaj elementu</b><br>Nazwa rodzaju elementu, którego rysunek i wyniki "
               "są pokazane poniżej."},
    {"PB2", "<b>Rysunek elementu</b><br>Schemat aktywnego elementu z wymiarami, obciążeniami "
            "i wykresami sił. Menu podręczne kopiuje rysunek i zmienia kolory."},
    {"PB1b", "<b>Stan obliczeń</b><br>Ikona pokazuje, czy element spełnia warunki nośności "
             "i użytkowalności."},
    {"REdit1", "<b>Wyniki obliczeń</b><br>Wyniki sprawdzenia aktywnego elementu: wartości "
               "obliczeniowe i stopień wykorzystania nośności każdego warunku normy."},
};

} // namespace

void SetMainWindowWhatsThis(QWidget& Main)
{
    // A name that no child has is passed over silently, so a renamed widget simply ends up without
    // its help text.
    for (const TWhatsThis& t : kTexts)
        if (auto* w = Main.findChild<QWidget*>(QLatin1String(t.Name)))
            w->setWhatsThis(QString::fromUtf8(t.Text));
}
