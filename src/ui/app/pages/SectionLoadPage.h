#pragma once
// The load inputs of a section design: one page of Notebook3 per check kind (forces,
// stresses, buckling and stability data, the notch of a beam end, the weakening, the
// deflection data), the shared families they start (load-level pickers, limiting
// slenderness, deflection limit, α_k with the deflection-coefficient dialog).

#include <functional>
#include <string>

class QWidget;
class InputBinder;
class InputHost;

// What the deflection-coefficient library gives: a positive α_k on acceptance with the
// description rewritten, a value not above 0 when cancelled. Available false: the library
// is missing (the program then says so and stores nothing).
class DeflectionCoefficientLibrary {
public:
    virtual ~DeflectionCoefficientLibrary() = default;
    virtual bool Available() const = 0;
    virtual double ShowBexor(QWidget* Parent, int Mode, double Leff, double Mky,
                             std::string& Description) = 0;
};

// Our own dialog in place of the maker's library.
DeflectionCoefficientLibrary& DefaultDeflectionCoefficientLibrary();

namespace SectionLoadPage {

// The inputs of check kind Kind (0..11), to stand above the page's duration picker.
QWidget* BuildCheckPage(int Kind, QWidget* Parent);

void Connect(InputBinder& Binder, InputHost& Host, QWidget& Root);
// The controls that the binder's rows do not fill, and the enabling that follows them.
void Fill(InputHost& Host, QWidget& Root);

// The load-level icons again, after the drawing colours changed.
void RefreshPictures(QWidget& Root);

// The library the α_k buttons call (tests put a fake; nullptr restores our dialog).
void SetDeflectionCoefficientLibrary(DeflectionCoefficientLibrary* Library);

} // namespace SectionLoadPage
