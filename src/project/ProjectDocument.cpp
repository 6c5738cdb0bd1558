/*
 * Holds the project's elements and keeps the count, the active index, the modified flag and the
 * file stamp in step with them. The commands change the state first and notify the listener last,
 * so a view can read the document from within the call. Open and Save pass through the project
 * file functions and record a stamp of the file, which ChangedOnDisk later compares with the disk.
 * FElements is never empty after construction, and the active index stays within 0 to
 * FElementCount - 1, which ActiveElement relies on.
 */
#include "project/ProjectDocument.h"

#include <algorithm>
#include <memory>

#include <sys/stat.h>

#include "analysis/common/CalcStatus.h"

#include "project/ElementDefaults.h"
#include "project/ProjectFile.h"

TFileStamp ReadFileStamp(const std::string& FileName)
{
    TFileStamp s;
    struct stat st {};
    // An empty name or a failed stat gives the default stamp, with Exists false and zeros
    // elsewhere.
    if (FileName.empty() || ::stat(FileName.c_str(), &st) != 0) return s;
    s.Exists = true;
    s.Device = static_cast<unsigned long long>(st.st_dev);
    s.Inode = static_cast<unsigned long long>(st.st_ino);
    s.Size = static_cast<unsigned long long>(st.st_size);
    s.MTimeSec = static_cast<long long>(st.st_mtim.tv_sec);
    s.MTimeNsec = static_cast<long long>(st.st_mtim.tv_nsec);
    return s;
}

ProjectDocument::ProjectDocument(const SettingsStore& Settings)
    : settings_(Settings), FEnvelope(std::make_unique<TEnvelope>())
{
    // No listener can be set yet, so the notifications sent by Reset go nowhere.
    Reset();
}

ProjectDocument::~ProjectDocument() = default;

void ProjectDocument::Notify(void (DocumentListener::*Event)())
{
    if (listener_) (listener_->*Event)();
}

void ProjectDocument::Notify(void (DocumentListener::*Event)(int), int Index)
{
    if (listener_) (listener_->*Event)(Index);
}

void ProjectDocument::Reset()
{
    FElementCount = 1;
    FActiveElement = 0;
    FElements.assign(1, TElementRec{});
    SetElementDefaults(settings_, FElements[0]);
    FFileName.clear();
    FComments.clear();
    FModified = false;
    // A project without a file has an empty stamp; ChangedOnDisk tests the file name first and
    // does not compare it.
    stamp_ = TFileStamp{};
    Notify(&DocumentListener::FileNameChanged);
    Notify(&DocumentListener::ElementsReset);
}

bool ProjectDocument::Open(const std::string& FileName)
{
    // Taken before the read: a write during the read shows as a change at the next save.
    const TFileStamp stamp = ReadFileStamp(FileName);
    // The file is read into locals, and the members are touched only after the read succeeded.
    // That is what leaves the open project intact on failure.
    std::vector<std::string> comments;
    TTarnList elements;
    if (!LoadProjectFile(comments, FileName, elements) || elements.empty()) return false;
    FElements = std::move(elements);
    FComments = std::move(comments);
    FFileName = FileName;
    FModified = false;
    stamp_ = stamp;
    // The count stored in the first record is held between 1 and the number of records read: with
    // 3 records a stored 5 becomes 3, and a stored 0 becomes 1. The active index is clamped
    // afterwards because its upper limit depends on this count.
    FElementCount =
        std::clamp<int>(FElements[0].ElementCount, 1, static_cast<int>(FElements.size()));
    FElements.resize(static_cast<std::size_t>(FElementCount));
    FActiveElement = std::clamp<int>(FElements[0].ActiveIndex, 0, FElementCount - 1);
    // DoubleSection is cleared in every element whatever the file held, and the project still
    // counts as unmodified.
    for (TElementRec& e : FElements) e.Params.DoubleSection = 0;
    Notify(&DocumentListener::FileNameChanged);
    Notify(&DocumentListener::ElementsReset);
    return true;
}

bool ProjectDocument::Save(const std::string& FileName)
{
    const std::string name = FileName.empty() ? FFileName : FileName;
    if (!SaveProjectFile(FComments, name, FElements, FElementCount, FActiveElement)) return false;
    // Read after the write, so that the program's own save does not show as a change on disk.
    stamp_ = ReadFileStamp(name);
    FModified = false;
    if (name != FFileName) {
        FFileName = name;
        Notify(&DocumentListener::FileNameChanged);
    }
    return true;
}

bool ProjectDocument::ChangedOnDisk() const
{
    if (FFileName.empty()) return false;
    const TFileStamp now = ReadFileStamp(FFileName);
    // A file that has been deleted or cannot be examined does not count as changed; only one that
    // exists with another stamp does.
    return now.Exists && now != stamp_;
}

void ProjectDocument::Append(const TElementRec& Element)
{
    const int index = FElementCount;
    // The array may still hold records left behind by Remove. Resizing to index + 1 drops those
    // beyond the new slot, and the assignment overwrites the slot itself.
    FElements.resize(static_cast<std::size_t>(index) + 1);
    FElements[index] = Element;
    FElementCount = index + 1;
    FActiveElement = index;
    FModified = true;
    Notify(&DocumentListener::ElementAppended, index);
    Notify(&DocumentListener::ActiveElementChanged);
}

void ProjectDocument::AppendNew(int Kind, const std::string& Name,
                                const std::string& Description)
{
    // The record is large: built off the stack.
    auto e = std::make_unique<TElementRec>();
    SetElementDefaults(settings_, *e);
    e->Params.Kind = Kind;
    e->Name.Set(Name);
    e->Description.Set(Description);
    Append(*e);
}

void ProjectDocument::Remove(int Index)
{
    // The last remaining element cannot be removed, and an index out of range is ignored without a
    // notification.
    if (FElementCount < 2 || Index < 0 || Index >= FElementCount) return;
    // Copied before the shift, because removing element 0 moves element 1 over it, print
    // parameters included.
    const TParametryWydruku print = FElements[0].PrintParams;
    for (int i = Index; i < FElementCount - 1; ++i) FElements[i] = FElements[i + 1];
    FElements[0].PrintParams = print;
    --FElementCount;
    // The active index follows its element when one before it goes: active 2 becomes 1 after
    // removing 0. When the active element itself goes, the index stays and now means the next one.
    // If it was the last of 4, index 3 exceeds the new maximum and becomes 2.
    if (FActiveElement > Index) --FActiveElement;
    if (FActiveElement > FElementCount - 1) FActiveElement = FElementCount - 1;
    FModified = true;
    Notify(&DocumentListener::ElementRemoved, Index);
    Notify(&DocumentListener::ActiveElementChanged);
}

void ProjectDocument::Rename(int Index, const std::string& Name, const std::string& Description)
{
    if (Index < 0 || Index >= FElementCount) return;
    FElements[Index].Name.Set(Name);
    FElements[Index].Description.Set(Description);
    FModified = true;
    Notify(&DocumentListener::ElementRenamed, Index);
}

void ProjectDocument::SetActive(int Index)
{
    if (Index < 0 || Index >= FElementCount) return;
    FActiveElement = Index;
    // The active index is written to the project file, so choosing another element counts as a
    // change to save.
    FModified = true;
    Notify(&DocumentListener::ActiveElementChanged);
}

void ProjectDocument::ResetFirstElement()
{
    SetElementDefaults(settings_, FElements[0]);
    FModified = true;
    // The defaults include the name, so views hear of a rename; the number of elements is
    // unchanged.
    Notify(&DocumentListener::ElementRenamed, 0);
    if (FActiveElement == 0) Notify(&DocumentListener::ActiveElementChanged);
}

void ProjectDocument::ReplaceElements(TTarnList Elements, int Count, int Active)
{
    FElementCount = std::max(1, Count);
    FElements = std::move(Elements);
    // Records beyond Count are cut off, and if Count exceeds the list, value-initialised records
    // fill the gap. A Count below 1 is treated as 1.
    FElements.resize(static_cast<std::size_t>(FElementCount));
    FActiveElement = std::clamp(Active, 0, FElementCount - 1);
    FModified = true;
    Notify(&DocumentListener::ElementsReset);
}

void ProjectDocument::AppendElements(TTarnList Added)
{
    if (Added.empty()) return;
    // Leftover records past the count must go first, or the insert at the end would land after
    // them. With 2 elements in an array of 3, adding 2 gives a count of 4 and active index 2.
    FElements.resize(static_cast<std::size_t>(FElementCount));
    FElements.insert(FElements.end(), std::make_move_iterator(Added.begin()),
                     std::make_move_iterator(Added.end()));
    FActiveElement = FElementCount;
    FElementCount = static_cast<int>(FElements.size());
    FModified = true;
    Notify(&DocumentListener::ElementsReset);
}

TAppliedResults ProjectDocument::CalculateActive(CalcTrace& Trace, const TCalcServices& Services)
{
    TElementRec& e = ActiveElement();
    if (!CalcElement(Trace, e, FCalcResult, *FEnvelope, Services)) {
        // No calculation for the kind: its status says so, and nothing of an earlier
        // element's results is shown.
        FCalcResult = TWynikiObliczen{};
        FCalcResult.Status = StatusNotForSection;
    }
    // Runs in both cases, so an element without a calculation has the cleared results applied.
    return ApplyResultsToInputs(e, FCalcResult);
}

bool ProjectDocument::CalcElementCopy(int Index, TElementRec& Element, TWynikiObliczen& Results,
                                      TEnvelope& Envelope, const TCalcServices& Services) const
{
    if (Index < 0 || Index >= FElementCount) return false;
    // The calculation works on the caller's copy, so what it changes in its element does not reach
    // the project.
    Element = FElements[Index];
    // A trace of its own: the trace window keeps the active element's calculation.
    CalcTrace scratch;
    // Both buffers are cleared beforehand, so nothing from the caller's earlier use of them
    // remains if the calculation leaves parts unwritten.
    Results = TWynikiObliczen{};
    Envelope = TEnvelope{};
    if (!CalcElement(scratch, Element, Results, Envelope, Services)) {
        Results = TWynikiObliczen{};
        Results.Status = StatusNotForSection;
    }
    return true;
}
