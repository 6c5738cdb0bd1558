#pragma once
// The purlin's inputs: the geometry page "platew" (type, post spacing, brace distance or
// saddle overhang, cantilever) and the load page "Płatew" (line loads, their partial
// factors and the additional loads).

class QWidget;
class InputBinder;
class InputHost;

class TPurlinPage {
public:
    TPurlinPage(InputHost& Host, QWidget& Root);

    QWidget* BuildGeometry();
    QWidget* BuildLoads();
    // Once every control exists: the rows and handlers of this page.
    void Connect(InputBinder& Binder);
    // After the binder filled the rows (the window's updating flag is set).
    void Fill();

    void UpdatePurlinTypeControls();
    void UpdatePurlinExtraLoadControls();

private:
    template <class T>
    T* Find(const char* Name) const;

    InputHost& host_;
    QWidget& root_;
};
