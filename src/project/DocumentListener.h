#pragma once
// What a view of a ProjectDocument hears: each call comes after the change, with the
// document already in its new state.

class DocumentListener {
public:
    virtual ~DocumentListener() = default;
    // The elements were replaced as a whole (new, open, the manager, elements added from a
    // file); the active element is a new one too.
    virtual void ElementsReset() = 0;
    // Element Index was added at the end.
    virtual void ElementAppended(int Index) = 0;
    // Element Index was removed; the ones after it moved up.
    virtual void ElementRemoved(int Index) = 0;
    // Element Index has a new name.
    virtual void ElementRenamed(int Index) = 0;
    // Another element is the active one.
    virtual void ActiveElementChanged() = 0;
    // The project's file name changed (open, save as, new).
    virtual void FileNameChanged() = 0;
};
