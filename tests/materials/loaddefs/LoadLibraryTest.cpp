// The bridge to the load-definition and zone-map libraries against fake libraries that
// answer as the real ones do: every export, cancel, missing library, missing export and
// a failure inside the library.
#include "materials/loaddefs/LoadLibrary.h"

#include <cstring>
#include <functional>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "model/text/FakeMessageBox.h"

namespace {

// What the fake saw and how it answers.
struct FakeState {
    // When false, both open calls of the loader return null with an error text and create no
    // library object, so Opened stays as it was.
    bool Present = true;
    std::set<std::string> Missing; // exports left out
    // The answer returned by the fake dialogs. Their outputs are written in either case, so a
    // bridge that copied them back after a cancel would be caught.
    bool Confirm = true;
    // The throw comes after the call is recorded but before a text is written. Numbers may already
    // be changed by then, since the load dialogs set them before calling Answer.
    bool Throw = false;
    // Counted by the constructors and destructors of both fake libraries together. Equal counts
    // mean that whatever was opened has been released, whether the call succeeded, was cancelled
    // or threw.
    int Opened = 0, Closed = 0;
    std::vector<std::string> Calls;
    std::string DefinitionSeen;
    // The starting values here and below (-1 and 255) are ones the tests do not pass, so an
    // argument that never arrived shows up in the comparison.
    std::int32_t KindSeen = -1, MapKindSeen = -1, ZoneSeen = -1;
    std::uint8_t Arg5Seen = 255, OptionSeen = 255;
    // A shallow copy of the arguments: its pointers are good for the duration of the call, so the
    // tests afterwards read just its plain values.
    LoadDefinitionExports::AllObcArgs AllSeen;
};

std::string Seen(const TDllString& S) { return DllStrToStr(S); }

// Stands in for the load-definition library. It writes what it sees into a FakeState it does not
// own, because the bridge releases the library object before the test looks at the record.
class FakeVensal : public LoadDefinitionExports {
public:
    explicit FakeVensal(FakeState& S) : s_(S) { ++s_.Opened; }
    ~FakeVensal() override { ++s_.Closed; }
    bool HasExport(const std::string& Name) const override { return !s_.Missing.count(Name); }

    // The common end of the load dialogs. The incoming definition is noted first because the same
    // variable is then overwritten with the answer, and the exception sits between the two, so a
    // failing call leaves both texts untouched.
    bool Answer(const char* Name, TDllString& Desc, TDllString& Def)
    {
        s_.Calls.push_back(Name);
        s_.DefinitionSeen = Seen(Def);
        if (s_.Throw) throw std::runtime_error("access violation");
        Desc = StrToDllStr(std::string("opis z ") + Name);
        Def = StrToDllStr("stałe@@Tabela@@8@@poz@@21");
        return s_.Confirm;
    }
    bool ShowAllObcDlg(TOwnerHandle, AllObcArgs& A) override
    {
        // Copied before the writes below. The values written through the pointers come back to the
        // caller in other places: 7 as I[0], 2.5 as D[2] and 1.25 as the load value.
        s_.AllSeen = A;
        *A.State1 = 7;
        *A.StateD3 = 2.5;
        *A.Value = 1.25;
        *A.GammaF = 1.35;
        return Answer("ShowAllObcDlg", *A.Description, *A.Definition);
    }
    bool ShowRoofLoadsDlg(TOwnerHandle, std::uint8_t, TDllString& D, TDllString& Def, double& V,
                          double& G, std::uint8_t&) override
    {
        V = 0.4;
        G = 1.2;
        return Answer("ShowRoofLoadsDlg", D, Def);
    }
    bool ShowRoofLoads2Dlg(TOwnerHandle, std::uint8_t, TDllString& D, TDllString& Def, double& V,
                           double& G, std::uint8_t Option) override
    {
        s_.OptionSeen = Option;
        V = 0.4;
        G = 1.2;
        return Answer("ShowRoofLoads2Dlg", D, Def);
    }
    bool ShowRoofOcieplenieLoadsDlg(TOwnerHandle, TDllString& D, TDllString& Def, double& V,
                                    double& G) override
    {
        V = 0.3;
        G = 1.3;
        return Answer("ShowRoofOcieplenieLoadsDlg", D, Def);
    }
    bool ShowSnowWindRoofLoadsDlg(TOwnerHandle, std::int32_t Kind, double, std::uint8_t,
                                  std::uint8_t Arg5, std::uint8_t& Flag, TDllString (&T)[6],
                                  double (&V)[3]) override
    {
        s_.KindSeen = Kind;
        s_.Arg5Seen = Arg5;
        Flag = 1;
        V[0] = 0.9;
        V[1] = -0.4;
        V[2] = 1.5;
        // In this dialog the description travels in slot 0 and the definition in slot 2. The other
        // four slots are filled after Answer, so a throw leaves all six as they were; slot 5, for
        // example, becomes "t5".
        const bool ok = Answer("ShowSnowWindRoofLoadsDlg", T[0], T[2]);
        for (int i : {1, 3, 4, 5}) T[i] = StrToDllStr(std::string("t").append(std::to_string(i)));
        return ok;
    }
    // Here the definition is in slot 1, not slot 2 as in the one-slope dialog. V[1] and V[3] are
    // left as the bridge passed them.
    bool ShowSnowWindTwoSlopeRoofLoadsDlg(TOwnerHandle, std::int32_t Kind, double, std::uint8_t,
                                          TDllString (&T)[6], double (&V)[4]) override
    {
        s_.KindSeen = Kind;
        V[0] = 0.7;
        V[2] = 0.5;
        return Answer("ShowSnowWindTwoSlopeRoofLoadsDlg", T[0], T[1]);
    }

private:
    FakeState& s_;
};

class FakeZornav : public ZoneMapExports {
public:
    explicit FakeZornav(FakeState& S) : s_(S) { ++s_.Opened; }
    ~FakeZornav() override { ++s_.Closed; }
    bool HasExport(const std::string& Name) const override { return !s_.Missing.count(Name); }
    bool ZornavDlg(TOwnerHandle, char* Buffer, std::int32_t Capacity, std::int32_t& Zone,
                   std::int32_t&, std::int32_t& Left, std::int32_t& Top,
                   std::int32_t MapKind) override
    {
        s_.Calls.push_back("ZornavDlg");
        if (s_.Throw) throw std::runtime_error("access violation");
        EXPECT_EQ(Capacity, 255);
        // The text is short, so strncpy fills the rest of the 255 bytes with zeros: the whole
        // stated capacity is written and the buffer must really be that large.
        std::strncpy(Buffer, "strefa 3", 255);
        s_.MapKindSeen = MapKind;
        // Must come before Zone is overwritten, or the test would see the answer 3 instead of the
        // zone the caller passed in.
        s_.ZoneSeen = Zone;
        Zone = 3;
        Left = 100;
        Top = 50;
        return s_.Confirm;
    }

private:
    FakeState& s_;
};

// Hands out a new fake library for each successful open. The bridge must ask for the bare
// upper-case file name, while its message to the user shows the folder and the spelling
// "Vensal.dll".
class FakeLoader : public LoadLibraryLoader {
public:
    explicit FakeLoader(FakeState& S) : s_(S) {}
    std::unique_ptr<LoadDefinitionExports> OpenLoadDefinitions(const std::string& File,
                                                               std::string& Error) override
    {
        EXPECT_EQ(File, "VENSAL.DLL");
        if (!s_.Present) {
            Error = "nie ma pliku";
            return nullptr;
        }
        return std::make_unique<FakeVensal>(s_);
    }
    std::unique_ptr<ZoneMapExports> OpenZoneMap(const std::string& File,
                                                std::string& Error) override
    {
        EXPECT_EQ(File, "ZORNAV.DLL");
        if (!s_.Present) {
            Error = "nie ma pliku";
            return nullptr;
        }
        return std::make_unique<FakeZornav>(s_);
    }
    // Answers from the flag without opening a library, so a presence query leaves the counters
    // alone.
    bool LoadDefinitionsPresent(const std::string&) const override { return s_.Present; }

private:
    FakeState& s_;
};

// The order of the members matters: the loader keeps a reference to state and the bridge is built
// on the loader, so state has to be constructed first and destroyed last.
struct Bridge : ::testing::Test {
    FakeState state;
    FakeLoader loader{state};
    LoadLibraryBridge bridge{loader};
    FakeMessageBox box;

    // Every load-definition wrapper, called with the same caller texts.
    using Call = std::function<bool(std::string& Desc, std::string& Def)>;
    // Brings six different signatures down to one, so a test can loop over them; the numbers are
    // dropped. The name beside each call is also its export name, used to compare with Calls and
    // to fill Missing. The lambdas hold this and must not outlive the fixture.
    std::vector<std::pair<const char*, Call>> Wrappers()
    {
        std::vector<std::pair<const char*, Call>> w;
        w.emplace_back("ShowAllObcDlg", [this](std::string& D, std::string& Def) {
            LoadLibraryBridge::AllObcState st;
            double v = 1, g = 1;
            return bridge.ShowAllObcDlg(0, "/opt/tarnik", st, D, Def, v, g);
        });
        w.emplace_back("ShowRoofLoadsDlg", [this](std::string& D, std::string& Def) {
            double v = 1, g = 1;
            return bridge.ShowRoofLoadsDlg(0, "/opt/tarnik", D, Def, v, g);
        });
        w.emplace_back("ShowRoofLoads2Dlg", [this](std::string& D, std::string& Def) {
            double v = 1, g = 1;
            return bridge.ShowRoofLoads2Dlg(0, "/opt/tarnik", D, Def, v, g, 1);
        });
        w.emplace_back("ShowRoofOcieplenieLoadsDlg", [this](std::string& D, std::string& Def) {
            double v = 1, g = 1;
            return bridge.ShowRoofOcieplenieLoadsDlg(0, "/opt/tarnik", D, Def, v, g);
        });
        w.emplace_back("ShowSnowWindRoofLoadsDlg", [this](std::string& D, std::string& Def) {
            // The two texts go into the slots where the fake looks for them, 0 and 2, and are read
            // back from there even after a cancel, so a slot changed by mistake reaches the test.
            std::string t[6] = {D, "", Def, "", "", ""};
            double v[3] = {};
            std::uint8_t flag = 0;
            const bool ok = bridge.ShowSnowWindRoofLoadsDlg(0, "/opt/tarnik", 0, 30, flag, t, v);
            D = t[0];
            Def = t[2];
            return ok;
        });
        w.emplace_back("ShowSnowWindTwoSlopeRoofLoadsDlg", [this](std::string& D,
                                                                  std::string& Def) {
            std::string t[6] = {D, Def, "", "", "", ""};
            double v[4] = {};
            const bool ok = bridge.ShowSnowWindTwoSlopeRoofLoadsDlg(0, "/opt/tarnik", 0, 30, t, v);
            D = t[0];
            Def = t[1];
            return ok;
        });
        return w;
    }
};

} // namespace

TEST_F(Bridge, ConfirmedDialogsReturnTheirTextsAndTheLibraryIsReleased)
{
    for (auto& [name, call] : Wrappers()) {
        std::string desc = "stary opis", def = "snieg@@Tabela@@0";
        EXPECT_TRUE(call(desc, def)) << name;
        EXPECT_EQ(state.Calls.back(), name);
        EXPECT_EQ(state.DefinitionSeen, "snieg@@Tabela@@0") << name;
        EXPECT_EQ(def, "stałe@@Tabela@@8@@poz@@21") << name;
        EXPECT_EQ(desc, std::string("opis z ") + name);
    }
    // Six wrappers, one open and one release per call: the bridge does not keep the library loaded
    // between dialogs.
    EXPECT_EQ(state.Opened, 6);
    EXPECT_EQ(state.Closed, 6);
    EXPECT_EQ(box.Count(), 0u);
}

TEST_F(Bridge, CancelledDialogsLeaveTheCallersTextsAsTheyWere)
{
    // The fake still writes its own texts, so the caller's survive below because the bridge
    // discards the answer.
    state.Confirm = false;
    for (auto& [name, call] : Wrappers()) {
        std::string desc = "stary opis", def = "stara definicja";
        EXPECT_FALSE(call(desc, def)) << name;
        EXPECT_EQ(desc, "stary opis");
        EXPECT_EQ(def, "stara definicja");
    }
    EXPECT_EQ(state.Closed, 6);
    EXPECT_EQ(box.Count(), 0u);
}

TEST_F(Bridge, MissingLibraryExportOrFailureIsReportedOnceAndCountsAsCancelled)
{
    // Checks that exactly one message was shown and then clears the box, so the next call again
    // starts from zero. A failed ASSERT_EQ leaves just this lambda, and the test goes on with the
    // box uncleared.
    const auto expectReport = [this](const char* why, const std::string& path) {
        ASSERT_EQ(box.Count(), 1u) << why;
        EXPECT_EQ(box.Last().Instruction, "Nie można uruchomić tej funkcji!");
        EXPECT_EQ(box.Last().Content, "Nie znaleziono biblioteki " + path +
                                          ".  Proszę skontaktować się z dystrybutorem programu!");
        EXPECT_EQ(box.Last().Kind, mkWarning);
        EXPECT_EQ(box.Last().Buttons, mbOK);
        EXPECT_FALSE(bridge.LastError().empty());
        box.Clear();
    };
    // Round 0 has no library, round 1 lacks the export being called, round 2 throws inside the
    // dialog. The user gets the same "library not found" message in all three.
    for (int failure = 0; failure < 3; ++failure) {
        // Assigned in place rather than replaced by a new object, since the loader holds a
        // reference to this one.
        state = FakeState{};
        state.Present = failure != 0;
        state.Throw = failure == 2;
        for (auto& [name, call] : Wrappers()) {
            // The set is replaced, not added to, so in each call the one absent export is the one
            // that call needs.
            if (failure == 1) state.Missing = {name};
            std::string desc = "stary opis", def = "stara definicja";
            EXPECT_FALSE(call(desc, def)) << name;
            expectReport(name, "/opt/tarnik/Vensal.dll");
            EXPECT_EQ(desc, "stary opis");
            EXPECT_EQ(def, "stara definicja");
        }
        EXPECT_EQ(state.Opened, state.Closed);
    }
    // A folder with its separator gets none added.
    state = FakeState{};
    state.Present = false;
    double v = 0, g = 0;
    std::string d, def;
    EXPECT_FALSE(bridge.ShowRoofLoadsDlg(0, "C:\\Tarnik\\", d, def, v, g));
    expectReport("backslash", "C:\\Tarnik\\Vensal.dll");
    EXPECT_FALSE(bridge.ShowRoofLoadsDlg(0, "/opt/tarnik/", d, def, v, g));
    expectReport("slash", "/opt/tarnik/Vensal.dll");
    // The absent platform: every call is the missing library.
    AbsentLibraries absent;
    LoadLibraryBridge none(absent);
    EXPECT_FALSE(none.LoadModulePresent("/opt/tarnik/"));
    EXPECT_FALSE(none.ShowRoofLoadsDlg(0, "/opt/tarnik", d, def, v, g));
    expectReport("absent", "/opt/tarnik/Vensal.dll");
    std::int32_t zone = 2, left = -1, top = -1;
    EXPECT_FALSE(none.ShowZornavDlg(0, "/opt/tarnik/", zone, left, top, 1));
    expectReport("absent map", "/opt/tarnik/Zornav.dll");
    // The refused map call leaves the caller's zone at 2.
    EXPECT_EQ(zone, 2);
}

TEST_F(Bridge, ArgumentsReachTheLibraryAsDeclared)
{
    // A definition longer than the record holds reaches the library cut to 512 characters.
    std::string desc, def(600, 'x');
    double v = 0, g = 0;
    ASSERT_TRUE(bridge.ShowRoofLoads2Dlg(0, "/p", desc, def, v, g, 1));
    // After this call def holds the fake's answer, so the long text is not what the next dialog
    // receives.
    EXPECT_EQ(state.DefinitionSeen, std::string(512, 'x'));
    EXPECT_EQ(state.OptionSeen, 1);
    EXPECT_DOUBLE_EQ(v, 0.4);
    EXPECT_DOUBLE_EQ(g, 1.2);

    LoadLibraryBridge::AllObcState st;
    ASSERT_TRUE(bridge.ShowAllObcDlg(0, "/p", st, desc, def, v, g));
    // The test passes none of these three values itself; they are what the bridge supplies for
    // this dialog.
    EXPECT_EQ(state.AllSeen.Kind, 2);
    EXPECT_EQ(state.AllSeen.Arg5, 1);
    EXPECT_DOUBLE_EQ(state.AllSeen.Arg16, -1.0);
    EXPECT_EQ(st.I[0], 7);
    // The fake does not write this one, so the 1 comes from the bridge's side.
    EXPECT_EQ(st.I[1], 1);
    EXPECT_DOUBLE_EQ(st.D[2], 2.5);
    EXPECT_DOUBLE_EQ(v, 1.25);

    std::string t[6];
    double v3[3] = {};
    std::uint8_t flag = 0;
    ASSERT_TRUE(bridge.ShowSnowWindRoofLoadsDlg(0, "/p", 1, 30, flag, t, v3));
    EXPECT_EQ(state.KindSeen, 1);
    // The caller gives just the kind, 1 here and 0 below, and the bridge derives this argument
    // from it.
    EXPECT_EQ(state.Arg5Seen, 1); // wind
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(t[5], "t5");
    EXPECT_DOUBLE_EQ(v3[1], -0.4);
    ASSERT_TRUE(bridge.ShowSnowWindRoofLoadsDlg(0, "/p", 0, 30, flag, t, v3));
    EXPECT_EQ(state.Arg5Seen, 0); // snow

    std::int32_t zone = 2, left = -1, top = -1;
    ASSERT_TRUE(bridge.ShowZornavDlg(0, "/p/", zone, left, top, 8));
    EXPECT_EQ(state.ZoneSeen, 2);
    EXPECT_EQ(state.MapKindSeen, 8);
    EXPECT_EQ(zone, 3);
    EXPECT_EQ(left, 100);
    state.Confirm = false;
    zone = 1;
    EXPECT_FALSE(bridge.ShowZornavDlg(0, "/p/", zone, left, top, 1));
    // The fake set its zone to 3 before answering false, so the 1 shows that a cancelled map does
    // not write back.
    EXPECT_EQ(zone, 1);
    // Covers both libraries and both answers, as the fakes share the counters.
    EXPECT_EQ(state.Opened, state.Closed);
}
