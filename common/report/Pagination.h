#pragma once

// Page breaking as a pure function of band heights, so the preview, the
// printer and the PDF all break where the same heights say.

#include <vector>

namespace talvo::report {

struct SectionHeights {
    double title = 0;
    double pageHeader = 0;
    std::vector<double> details;
};

enum class BandKind { Title, PageHeader, Detail };

struct PlacedBand {
    BandKind kind = BandKind::Detail;
    int detail = -1;  // index into the section's details, -1 for the others
    double top = 0;   // from the top of the page's body

    friend bool operator==(const PlacedBand&, const PlacedBand&) = default;
};

struct PageLayout {
    int section = 0;
    std::vector<PlacedBand> bands;

    friend bool operator==(const PageLayout&, const PageLayout&) = default;
};

// Lays out the sections on pages whose body (the room left above the page
// footer) is `bodyHeight` high. Every section starts a page; a detail band
// that does not fit in the room left goes to the next page, and one taller
// than a whole page gets a page of its own (and is cut at its foot). A
// section without detail bands still gets a page.
[[nodiscard]] std::vector<PageLayout> Paginate(const std::vector<SectionHeights>& sections,
                                               double bodyHeight);

}  // namespace talvo::report
