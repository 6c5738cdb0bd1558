#pragma once
// ProjectDocument: the project the main window edits — its elements, the active one, the
// file it came from, the modified flag, the description lines and the active element's
// last results. Its views listen through DocumentListener; it asks nothing and shows
// nothing itself but what the project file's reader and writer report.
//
// The element list may be longer than ElementCount (a deleted element leaves the array
// its length); only the first ElementCount elements are the project's.

#include <memory>
#include <string>
#include <vector>

#include "model/record/CalcTrace.h"
#include "model/record/ElementRec.h"

#include "analysis/common/WynikiObliczen.h"
#include "analysis/statics/ContinuousBeam.h"

#include "project/ApplyResultsToInputs.h"
#include "project/CalcElement.h"
#include "project/DocumentListener.h"

class SettingsStore;

// What identifies one state of a file on disk: its device, inode, size and modification
// time. Two states of a file compare equal only when none of them changed.
struct TFileStamp {
    bool Exists = false;
    unsigned long long Device = 0, Inode = 0, Size = 0;
    long long MTimeSec = 0, MTimeNsec = 0;
    bool operator==(const TFileStamp&) const = default;
};
TFileStamp ReadFileStamp(const std::string& FileName);

class ProjectDocument {
public:
    // Settings: where a new element takes its defaults from.
    explicit ProjectDocument(const SettingsStore& Settings);
    ~ProjectDocument();
    ProjectDocument(const ProjectDocument&) = delete;
    ProjectDocument& operator=(const ProjectDocument&) = delete;

    void SetListener(DocumentListener* Listener) { listener_ = Listener; }

    const TTarnList& Elements() const { return FElements; }
    int ElementCount() const { return FElementCount; }
    int ActiveIndex() const { return FActiveElement; }
    TElementRec& ActiveElement() { return FElements[FActiveElement]; }
    const TElementRec& ActiveElement() const { return FElements[FActiveElement]; }
    // The project's print parameters (kept in the first element).
    TParametryWydruku& PrintParams() { return FElements[0].PrintParams; }
    const std::string& FileName() const { return FFileName; }
    bool Modified() const { return FModified; }
    void SetModified(bool On) { FModified = On; }
    const std::vector<std::string>& Comments() const { return FComments; }
    void SetComments(std::vector<std::string> Lines) { FComments = std::move(Lines); }

    // The active element's last calculation.
    const TWynikiObliczen& Result() const { return FCalcResult; }
    const TEnvelope& Envelope() const { return *FEnvelope; }

    // The new project: one element with the defaults, no file, no description, unchanged.
    void Reset();
    // Reads FileName; false, with the project and its flag as they were, when it cannot be
    // read (the reader has shown why). The project comes in unchanged.
    bool Open(const std::string& FileName);
    // Writes the project to FileName (its own file when empty) and takes that name; false
    // when the writer failed (it has shown why), with the project still modified.
    bool Save(const std::string& FileName = {});
    // True when the project's file exists and is not as it was opened or last saved here
    // (another program or another window wrote it since).
    bool ChangedOnDisk() const;

    // The element commands; each marks the project modified. Append makes the new element
    // the active one; Remove keeps the project's print parameters on the new first element.
    void Append(const TElementRec& Element);
    // A new element of Kind with the defaults, appended.
    void AppendNew(int Kind, const std::string& Name, const std::string& Description);
    void Remove(int Index);
    void Rename(int Index, const std::string& Name, const std::string& Description);
    void SetActive(int Index);
    // Element 0 back to the defaults (the reset of a one-element project).
    void ResetFirstElement();
    // The first Count of Elements become the project, Active (clamped) the active one.
    void ReplaceElements(TTarnList Elements, int Count, int Active);
    // Added go after the last element, the first of them active.
    void AppendElements(TTarnList Added);

    // The active element calculated on Trace into the document's result, and its results
    // written back into its inputs.
    TAppliedResults CalculateActive(CalcTrace& Trace, const TCalcServices& Services);
    // Element Index calculated into the caller's buffers on a trace of its own; false when
    // Index is not an element of the project.
    bool CalcElementCopy(int Index, TElementRec& Element, TWynikiObliczen& Results,
                         TEnvelope& Envelope, const TCalcServices& Services) const;

private:
    void Notify(void (DocumentListener::*Event)());
    void Notify(void (DocumentListener::*Event)(int), int Index);

    const SettingsStore& settings_;
    DocumentListener* listener_ = nullptr;
    TTarnList FElements;
    int FElementCount = 1;
    int FActiveElement = 0;
    bool FModified = false;
    std::string FFileName;
    std::vector<std::string> FComments;
    TFileStamp stamp_;
    TWynikiObliczen FCalcResult;
    std::unique_ptr<TEnvelope> FEnvelope;
};
