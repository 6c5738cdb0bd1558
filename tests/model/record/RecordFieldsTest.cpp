// The field table of the element record: every field found by its name, lying where the
// record's own member lies, and values stored and read back by the table's rules.

#include "model/record/RecordFields.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Gives the width in bytes that the table must state for a number. Text leaves the switch and
// yields 0, so a text field has to be compared with 256 before this is asked.
std::size_t SizeOf(TFieldType T)
{
    switch (T) {
    case TFieldType::U8:
        return 1;
    case TFieldType::I16:
        return 2;
    case TFieldType::I32:
    case TFieldType::F32:
        return 4;
    case TFieldType::F64:
        return 8;
    case TFieldType::Text:
        break;
    }
    return 0;
}

} // namespace

TEST(RecordFields, NamesUniqueFieldsApartAndInsideTheRecord)
{
    // The views point at the names held by the table, and `insert` returns false in `second` when
    // a name comes up again.
    std::set<std::string_view> names;
    std::vector<const TRecordField*> byOffset;
    for (const TRecordField& f : RecordFields()) {
        EXPECT_TRUE(names.insert(f.Name).second) << f.Name;
        // Addresses are compared, not contents: the lookup must hand out the very entry being
        // walked, so both calls have to work on one lasting table.
        EXPECT_EQ(FindRecordField(f.Name), &f);
        EXPECT_LE(f.Offset + f.Size, sizeof(TElementRec)) << f.Name;
        // A text field takes 256 bytes, one for the length and 255 for the characters.
        if (f.Type == TFieldType::Text)
            EXPECT_EQ(f.Size, 256u) << f.Name;
        else
            EXPECT_EQ(f.Size, SizeOf(f.Type)) << f.Name;
        EXPECT_LE(f.Lo, f.Hi) << f.Name;
        byOffset.push_back(&f);
    }
    // Once sorted by offset, only neighbours need comparing. A field may start exactly where the
    // one before it ends, and gaps are allowed, since reserved bytes need no entry.
    std::sort(byOffset.begin(), byOffset.end(),
              [](auto* a, auto* b) { return a->Offset < b->Offset; });
    for (std::size_t i = 1; i < byOffset.size(); ++i)
        EXPECT_LE(byOffset[i - 1]->Offset + byOffset[i - 1]->Size, byOffset[i]->Offset)
            << byOffset[i - 1]->Name << " overlaps " << byOffset[i]->Name;
    EXPECT_EQ(FindRecordField("Params.Nieznane"), nullptr);
    EXPECT_EQ(FindRecordField("Width"), nullptr); // a field is named with its block
}

// One field of each type, written through the table, reads back through the record's own
// member and the other way round.
TEST(RecordFields, NumbersGoWhereTheRecordHoldsThem)
{
    auto e = std::make_unique<TElementRec>();
    *e = TElementRec{};
    // A name that is not found is reported and then skipped by the null check, so one bad name
    // does not end the run. `get` has no such check and may be given only names that exist.
    auto set = [&](const char* Name, double V) {
        const TRecordField* f = FindRecordField(Name);
        EXPECT_NE(f, nullptr) << Name;
        if (f) SetRecordNumber(*e, *f, V);
    };
    auto get = [&](const char* Name) { return GetRecordNumber(*e, *FindRecordField(Name)); };

    set("Params.Width", 12.5);
    EXPECT_EQ(double(e->Params.Width), 12.5);
    set("Params.FlatCut", 2.25);
    EXPECT_EQ(float(e->Params.FlatCut), 2.25f);
    set("Extra.ChannelSize", 17);
    EXPECT_EQ(std::int16_t(e->Extra.ChannelSize), 17);
    set("Buckling.SchemeZ.SchemeIndex", -3);
    EXPECT_EQ(std::int32_t(e->Buckling.SchemeZ.SchemeIndex), -3);
    set("Connection.FastenerKind", 2);
    EXPECT_EQ(e->Connection.FastenerKind, 2);
    set("Params.Kind", 9);
    EXPECT_EQ(std::int32_t(e->Params.Kind), 9);

    // From here the direction turns: the member is written directly and the table has to find the
    // same bytes.
    e->Extra2.InsulationTo = 0.75;
    EXPECT_EQ(get("Extra2.InsulationTo"), 0.75);
    e->Params.CheckKind = 11;
    EXPECT_EQ(get("Params.CheckKind"), 11);
}

// Integers are rounded and held to their type, NaN stores 0; float overflows to infinity;
// doubles keep NaN and infinity as given.
TEST(RecordFields, NumbersConvertedToTheFieldsType)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* Field;
        double In, Out;
    };
    // The FastenerKind rows show a byte held to 0..255. 2.5 must give 3, so halves go away from
    // zero and not to the even neighbour. The NaN row comes right after 300, when the field holds
    // 255, so reading 0 proves that NaN was written and not ignored.
    const Case cases[] = {
        {"Connection.FastenerKind", 1.6, 2},
        {"Connection.FastenerKind", -5, 0},
        {"Connection.FastenerKind", 300, 255},
        {"Connection.FastenerKind", nan, 0},
        {"Extra.ChannelSize", 1e9, 32767},
        {"Extra.ChannelSize", -1e9, -32768},
        {"Params.CheckKind", -inf, std::numeric_limits<std::int32_t>::min()},
        {"Params.CheckKind", 2.5, 3},
        {"Params.FlatCut", 1e300, inf},
        {"Params.FlatCut", -1e300, -inf},
        {"Params.Width", -inf, -inf},
    };
    // One record serves all the rows; each row writes its field before reading it, so nothing has
    // to be cleared in between.
    auto e = std::make_unique<TElementRec>();
    for (const Case& c : cases) {
        const TRecordField& f = *FindRecordField(c.Field);
        SetRecordNumber(*e, f, c.In);
        EXPECT_EQ(GetRecordNumber(*e, f), c.Out) << c.Field << " = " << c.In;
    }
    // NaN is unequal even to itself, so it cannot be a row compared by `EXPECT_EQ`.
    SetRecordNumber(*e, *FindRecordField("Params.Width"), nan);
    EXPECT_TRUE(std::isnan(double(e->Params.Width)));
}

TEST(RecordFields, TextsInWindows1250CutAtTheirCapacity)
{
    auto e = std::make_unique<TElementRec>();
    *e = TElementRec{};
    const TRecordField& cls = *FindRecordField("Params.TimberClass");
    // Each of ż, ó and ł takes two bytes in UTF-8 and one in Windows-1250 (BF, F3, B3), so 14
    // bytes given become 11 stored.
    SetRecordText(*e, cls, "Sosna żółta");
    EXPECT_EQ(e->Params.TimberClass.Get(), "Sosna żółta");
    EXPECT_EQ(e->Params.TimberClass.Raw(), "Sosna \xBF\xF3\xB3ta");
    EXPECT_EQ(GetRecordText(*e, cls), "Sosna żółta");

    // The cut falls at 255 characters, before the euro sign at position 301, so only x's are left.
    SetRecordText(*e, *FindRecordField("Name"), std::string(300, 'x') + "€");
    EXPECT_EQ(e->Name.Get(), std::string(255, 'x'));
    // The snowman has no place in Windows-1250 and is stored as a question mark; the text around
    // it is kept.
    SetRecordText(*e, *FindRecordField("Connection.Member2Class"), "C24 ☃");
    EXPECT_EQ(e->Connection.Member2Class.Get(), "C24 ?");
    e->Extra.SteelGrade.Set("St3");
    EXPECT_EQ(GetRecordText(*e, *FindRecordField("Extra.SteelGrade")), "St3");

    // A number setter leaves a text alone, and the other way round.
    SetRecordNumber(*e, cls, 5);
    EXPECT_EQ(GetRecordText(*e, cls), "Sosna żółta");
    // Width has been 0.0 since the record was cleared, so reading 0.0 shows that "12" was neither
    // parsed into the number nor copied over its bytes.
    SetRecordText(*e, *FindRecordField("Params.Width"), "12");
    EXPECT_EQ(double(e->Params.Width), 0.0);
}
