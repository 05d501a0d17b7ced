#pragma once

// The whole-configuration transfer: the chosen sections, in the fixed order
// of the page tree, over one port session with its identity check. The main
// window passes the sections whose pages are checked; talvo-cli those named
// on its command line.

#include "common/config/ConfigRecords.h"
#include "common/link/LinkParams.h"
#include "common/link/SerialPort.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace talvo::transfer {

enum class TransferMode { Read, Send };

// In transfer order.
enum class Section : std::uint8_t {
    Expansions,
    Modules,
    PowerStations,
    RemoteDevices,
    Zones,
    Outputs,
    PanelSettings,
};
inline constexpr int kSectionCount = 7;

class SectionSet {
public:
    constexpr SectionSet() = default;
    constexpr SectionSet(std::initializer_list<Section> sections) {
        for (Section s : sections) insert(s);
    }
    [[nodiscard]] static constexpr SectionSet all() {
        SectionSet set;
        set.bits_ = (1u << kSectionCount) - 1;
        return set;
    }
    constexpr void insert(Section s) { bits_ |= bit(s); }
    constexpr void erase(Section s) { bits_ &= ~bit(s); }
    [[nodiscard]] constexpr bool contains(Section s) const { return (bits_ & bit(s)) != 0; }
    [[nodiscard]] constexpr bool empty() const { return bits_ == 0; }
    friend constexpr bool operator==(SectionSet, SectionSet) = default;

private:
    static constexpr unsigned bit(Section s) { return 1u << static_cast<unsigned>(s); }
    unsigned bits_ = 0;
};

// A section's place in the page tree and its title text.
struct SectionInfo {
    Section section;
    int treeNode;         // 2-8
    int titleText;        // 10101-10107
    bool underPanelNode;  // two levels down: titled "<10100> - <own text>"
    bool remoteOnly;      // moved only on the 8/24-zone model
};
[[nodiscard]] const std::array<SectionInfo, kSectionCount>& SectionOrder();
[[nodiscard]] QString SectionTitle(Section section, const link::LinkParams& params);

// One section's read or send.
bool TransferSection(TransferMode mode, Section section, link::TComm& port,
                     config::Tag_GlobalBuffer& image, link::LinkParams& params);

// A panel operation beside the sections (zone levels, keypad texts) on the
// port the sections used, after their identity check: true on success.
using PanelStep =
    std::function<bool(link::TComm& port, config::Tag_GlobalBuffer& image, link::LinkParams&)>;

struct TransferOutcome {
    bool started = false;        // port open and identity accepted
    bool allSucceeded = false;   // the caller then clears its check marks
    std::vector<Section> moved;  // sections that completed, in order
};

// Clears AbortRequested, opens the port (EnsurePortOpen) and checks the
// identity, then moves the chosen sections in order until one fails or an
// abort is requested, then runs `then` when every section succeeded (no
// sections: `then` alone), closes the port and hides the progress window,
// a thrown failure of `then` included. TransferIdle is left to whoever owns
// the operation (the console's session, talvo-cli): it is theirs to say
// when an operation runs. params.flags and params.dialogs are required.
TransferOutcome TransferSections(TransferMode mode, SectionSet sections, link::TComm& port,
                                 config::Tag_GlobalBuffer& image, link::LinkParams& params,
                                 const PanelStep& then = {});

// Clears AbortRequested, opens the port (EnsurePortOpen) and checks the
// panel's identity, as every transfer starts; closes the port again and
// returns false when either fails. Platform failures are shown in a box.
bool OpenIdentifiedPanel(link::TComm& port, link::LinkParams& params);

}  // namespace talvo::transfer
