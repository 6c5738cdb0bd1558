// The field table of the result record against the record's layout, and the record's
// finiteness check against the table.

#include "analysis/common/ResultFields.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/common/CalcStatus.h"

namespace {

struct Span {
    std::string Name;
    std::size_t Offset, Size, Align;
};

// Where each member of the table lies in Object, in table order.
template <class Table, class Record>
std::vector<Span> Layout(const Table& T, const Record& Object)
{
    std::vector<Span> out;
    const auto* base = reinterpret_cast<const unsigned char*>(&Object);
    for (const auto& F : T)
        std::visit(
            [&](auto P) {
                using M = std::decay_t<decltype(Object.*P)>;
                const auto* at = reinterpret_cast<const unsigned char*>(&(Object.*P));
                out.push_back({std::string(F.Name), std::size_t(at - base), sizeof(M), alignof(M)});
            },
            F.Member);
    return out;
}

std::size_t RoundUp(std::size_t N, std::size_t A) { return (N + A - 1) / A * A; }

// Each member starts where the one before ends, but for the padding its alignment asks:
// the table lists every member, in declaration order. (A one-byte member lost in the
// padding before a wider one is what this cannot see; the record's size check in the
// table's header sees a member added at the end.)
template <class Record>
void ExpectCovers(const std::vector<Span>& L)
{
    ASSERT_FALSE(L.empty());
    EXPECT_EQ(L.front().Offset, 0u) << L.front().Name;
    for (std::size_t i = 1; i < L.size(); ++i)
        EXPECT_EQ(L[i].Offset, RoundUp(L[i - 1].Offset + L[i - 1].Size, L[i].Align))
            << "a member is missing between " << L[i - 1].Name << " and " << L[i].Name;
    EXPECT_EQ(RoundUp(L.back().Offset + L.back().Size, alignof(Record)), sizeof(Record))
        << "a member is missing after " << L.back().Name;
}

} // namespace

TEST(ResultFields, TablesCoverEveryMemberInOrder)
{
    const auto result = std::make_unique<TWynikiObliczen>();
    ExpectCovers<TWynikiObliczen>(Layout(resultfields::kResultFields, *result));
    ExpectCovers<TKlasaDrewna>(Layout(resultfields::kClassFields, TKlasaDrewna{}));

    std::set<std::string_view> names;
    for (const auto& F : resultfields::kResultFields) {
        EXPECT_TRUE(names.insert(F.Name).second) << F.Name;
        EXPECT_EQ(resultfields::FindResultField(F.Name), &F);
    }
    EXPECT_EQ(resultfields::FindResultField("Nieznane"), nullptr);
}

// Every double the table reaches, one at a time NaN or infinite, must fail the check
// the calculations' tests rely on.
TEST(ResultFields, AllFieldsFiniteSeesEveryDouble)
{
    std::vector<std::string> paths;
    resultfields::ForEachDouble(TWynikiObliczen{},
                                [&](const std::string& P, double) { paths.push_back(P); });
    ASSERT_GT(paths.size(), 500u);
    ASSERT_TRUE(AllFieldsFinite(TWynikiObliczen{}));

    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
        for (std::size_t k = 0; k < paths.size(); ++k) {
            TWynikiObliczen R;
            std::size_t i = 0;
            // Find the k-th double again and spoil it through a pointer into R.
            resultfields::ForEachDouble(R, [&](const std::string&, const double& V) {
                if (i++ == k) const_cast<double&>(V) = bad;
            });
            EXPECT_FALSE(AllFieldsFinite(R)) << paths[k] << " = " << bad;
        }
    }
}
