// The field table of the result record against the record's own declaration, and the
// record's finiteness check against the table.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ResultFields.h"
#include "analysis/common/CalcStatus.h"

namespace {

std::string ReadSource(const std::string& RelPath)
{
    std::ifstream in(std::string(LUMORA_SOURCE_DIR) + "/" + RelPath);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Names of the data members of struct Name as declared in Source, in order: comments
// dropped, one statement per ";", functions skipped, declarators split at top-level
// commas ("double A = 0, B = 0;").
std::vector<std::string> DeclaredMembers(const std::string& Source, const std::string& Name)
{
    const std::size_t start = Source.find("struct " + Name + " {");
    if (start == std::string::npos) return {};
    std::size_t open = Source.find('{', start), depth = 0, end = open;
    for (; end < Source.size(); ++end) {
        if (Source[end] == '{') ++depth;
        if (Source[end] == '}' && --depth == 0) break;
    }
    std::string body = Source.substr(open + 1, end - open - 1);
    body = std::regex_replace(body, std::regex("//[^\n]*"), "");

    std::vector<std::string> names;
    std::stringstream statements(body);
    std::string st;
    const std::regex typeThenRest(R"(^\s*((?:std::array<[^>]*>)|(?:[\w:]+))\s+([\s\S]*)$)");
    while (std::getline(statements, st, ';')) {
        std::smatch m;
        if (st.find('(') != std::string::npos || !std::regex_match(st, m, typeThenRest))
            continue;
        std::stringstream declarators(m[2].str());
        std::string d;
        while (std::getline(declarators, d, ',')) {
            std::smatch n;
            if (std::regex_search(d, n, std::regex(R"(\w+)"))) names.push_back(n.str());
        }
    }
    return names;
}

template <class Table>
std::vector<std::string> TableNames(const Table& T)
{
    std::vector<std::string> names;
    for (const auto& F : T) names.emplace_back(F.Name);
    return names;
}

}  // namespace

TEST(ResultFields, TablesListEveryDeclaredMemberInOrder)
{
    const auto result = DeclaredMembers(ReadSource("src/analysis/common/WynikiObliczen.h"),
                                        "TWynikiObliczen");
    ASSERT_GT(result.size(), 100u);  // the parse found the record
    EXPECT_EQ(TableNames(resultfields::kResultFields), result);

    const auto klasa = DeclaredMembers(ReadSource("src/materials/timber/KlasaDrewna.h"),
                                       "TKlasaDrewna");
    ASSERT_GT(klasa.size(), 10u);
    EXPECT_EQ(TableNames(resultfields::kClassFields), klasa);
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

    for (const double bad : {std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::infinity()}) {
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
