#include "common/report/Pagination.h"

#include <gtest/gtest.h>

namespace talvo::report {
namespace {

PlacedBand Title(double top = 0) { return {BandKind::Title, -1, top}; }
PlacedBand Header(double top) { return {BandKind::PageHeader, -1, top}; }
PlacedBand Detail(int index, double top) { return {BandKind::Detail, index, top}; }

struct PaginationCase {
    const char* name;
    std::vector<SectionHeights> sections;
    double bodyHeight;
    std::vector<PageLayout> expected;
};

void PrintTo(const PaginationCase& c, std::ostream* os) { *os << c.name; }

class PaginationTable : public testing::TestWithParam<PaginationCase> {};

TEST_P(PaginationTable, BreaksWhereTheHeightsSay) {
    const PaginationCase& c = GetParam();
    EXPECT_EQ(Paginate(c.sections, c.bodyHeight), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaginationTable,
    testing::Values(
        PaginationCase{
            "no rows: title and header only", {{50, 20, {}}}, 200, {{0, {Title(), Header(50)}}}},
        PaginationCase{"rows that fit stay on the first page",
                       {{50, 20, {40, 40, 50}}},
                       200,
                       {{0, {Title(), Header(50), Detail(0, 70), Detail(1, 110), Detail(2, 150)}}}},
        PaginationCase{"a row exactly filling the page stays",
                       {{50, 20, {130}}},
                       200,
                       {{0, {Title(), Header(50), Detail(0, 70)}}}},
        PaginationCase{
            "a row taller than the room left moves on under the header",
            {{50, 20, {100, 40}}},
            200,
            {{0, {Title(), Header(50), Detail(0, 70)}}, {0, {Header(0), Detail(1, 20)}}}},
        PaginationCase{"a row taller than a page gets a page of its own",
                       {{50, 20, {10, 500, 10}}},
                       200,
                       {{0, {Title(), Header(50), Detail(0, 70)}},
                        {0, {Header(0), Detail(1, 20)}},
                        {0, {Header(0), Detail(2, 20)}}}},
        PaginationCase{"a row taller than a page after the title moves to a fresh page",
                       {{50, 20, {500}}},
                       200,
                       {{0, {Title(), Header(50)}}, {0, {Header(0), Detail(0, 20)}}}},
        PaginationCase{"every section starts a page with its title",
                       {{50, 20, {10}}, {30, 10, {}}, {30, 10, {5}}},
                       200,
                       {{0, {Title(), Header(50), Detail(0, 70)}},
                        {1, {Title(), Header(30)}},
                        {2, {Title(), Header(30), Detail(0, 40)}}}},
        PaginationCase{"zero-height rows never break",
                       {{0, 0, {0, 0, 0}}},
                       0,
                       {{0, {Title(), Header(0), Detail(0, 0), Detail(1, 0), Detail(2, 0)}}}}),
    [](const testing::TestParamInfo<PaginationCase>& param) {
        return "Case" + std::to_string(param.index);
    });

TEST(Pagination, ManyRowsFillEveryPageAndLoseNone) {
    SectionHeights section{100, 20, std::vector<double>(1000, 17)};
    const auto pages = Paginate({section}, 700);
    int details = 0;
    int expectedNext = 0;
    for (const PageLayout& page : pages) {
        double bottom = 0;
        for (const PlacedBand& band : page.bands) {
            if (band.kind != BandKind::Detail) continue;
            EXPECT_EQ(band.detail, expectedNext++);
            bottom = band.top + 17;
            ++details;
        }
        EXPECT_LE(bottom, 700);
    }
    EXPECT_EQ(details, 1000);
    // (700 - 20) / 17 = 40 rows a page, 34 on the first under the title.
    EXPECT_EQ(pages.size(), 1u + (1000 - 34 + 39) / 40);
}

}  // namespace
}  // namespace talvo::report
