#include "common/report/Pagination.h"

namespace talvo::report {

std::vector<PageLayout> Paginate(const std::vector<SectionHeights>& sections, double bodyHeight) {
    std::vector<PageLayout> pages;
    for (int s = 0; s < static_cast<int>(sections.size()); ++s) {
        const SectionHeights& section = sections[static_cast<std::size_t>(s)];
        PageLayout page{s, {{BandKind::Title, -1, 0}}};
        double y = section.title;
        page.bands.push_back({BandKind::PageHeader, -1, y});
        y += section.pageHeader;
        for (int d = 0; d < static_cast<int>(section.details.size()); ++d) {
            const double height = section.details[static_cast<std::size_t>(d)];
            // A band that fits nowhere is placed on a page that holds only
            // the page header, never pushed on from there.
            const bool freshPage = y <= section.pageHeader;
            if (y + height > bodyHeight && !freshPage) {
                pages.push_back(std::move(page));
                page = PageLayout{s, {{BandKind::PageHeader, -1, 0}}};
                y = section.pageHeader;
            }
            page.bands.push_back({BandKind::Detail, d, y});
            y += height;
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace talvo::report
