#include "common/db/DialParameters.h"

#include <algorithm>
#include <vector>

namespace talvo::db {
namespace {

using Window = DialParameterSet::Window;

std::array<Window, 13> Tones(std::array<Window, 4> first, Window middle, Window late, Window last) {
    std::array<Window, 13> tones{};
    std::copy(first.begin(), first.end(), tones.begin());
    std::fill(tones.begin() + 4, tones.begin() + 8, middle);
    std::fill(tones.begin() + 8, tones.begin() + 12, late);
    tones[12] = last;
    return tones;
}

// A country set: every value but the interdigit pause is stored quantised.
DialParameterSet Country(const char* name, int ring, int betweenRings, int otherCalls,
                         std::array<Window, 13> tones) {
    DialParameterSet set;
    set.name = QString::fromLatin1(name);
    set.lungValidaSquillo = QuantiseTo30(ring);
    set.pausaTraSquilli = QuantiseTo30(betweenRings);
    set.pausaAltri = QuantiseTo30(otherCalls);
    set.attesaSaltoRisponditore = QuantiseTo30(60000);
    set.pausaPrimoSecondo = QuantiseTo30(5000);
    set.attesaDialTA = QuantiseTo30(7500);
    set.attesaDialTD = QuantiseTo30(5000);
    set.durataPausaSelezione = QuantiseTo30(1500);
    set.pausaInterdigit = InterdigitMs(InterdigitCode(130));
    set.intervallo = QuantiseTo30(3000);
    set.attesaStabLinea = QuantiseTo30(1200);
    set.tones = tones;
    return set;
}

DialParameterSet SmallPanelSet() {
    DialParameterSet set;
    set.name = QStringLiteral("PARTELZANDOR");
    set.lungValidaSquillo = 150;
    set.lungValidaSquilloHigh = 1800;
    set.pausaTraSquilli = 3000;
    set.attesaSaltoRisponditore = 60000;
    set.pausaPrimoSecondo = 10000;
    set.pausaAltri = 20000;
    set.pausaPrimoSecondoAT = 30000;
    set.pausaAltriAT = 60000;
    set.durataPausaSelezione = 2000;
    set.tempodiCifra = 80;
    set.pausaInterdigit = 80;
    set.intervallo = 3000;
    set.attesaStabLinea = 1200;
    set.attesaDialTA = 12000;
    set.attesaDialTD = 2000;
    set.defaultDtmfSets = std::array<int, 5>{60, 40, 100, 100, 0};
    set.zandorCreated = true;
    set.tones = Tones({{{4, 9}, {4, 9}, {16, 24}, {25, 38}}}, {14, 19}, {4, 9}, {10, 16});
    return set;
}

std::vector<DialParameterSet> BuildSets() {
    const std::array<Window, 4> single{{{20, 0}, {0, 0}, {0, 0}, {0, 0}}};
    return {
        Country("ITALIA", 600, 6000, 5000,
                Tones({{{5, 8}, {5, 8}, {17, 22}, {29, 37}}}, {14, 19}, {5, 8}, {11, 14})),
        Country("NEDERLAND", 600, 6000, 60000, Tones(single, {14, 19}, {6, 10}, {11, 14})),
        Country("BELGIUM", 600, 4500, 5000, Tones(single, {14, 19}, {4, 7}, {11, 14})),
        Country("CZECH REPUBLIC", 600, 4500, 5000,
                Tones({{{9, 13}, {9, 13}, {20, 24}, {20, 24}}}, {9, 13}, {9, 13}, {11, 14})),
        Country("SPAIN", 900, 4500, 5000, Tones(single, {5, 8}, {5, 8}, {10, 14})),
        Country("PORTUGAL", 600, 7500, 5000, Tones(single, {14, 19}, {14, 19}, {10, 14})),
        Country("HUNGARY", 750, 5700, 5000, Tones(single, {8, 12}, {5, 8}, {11, 14})),
        Country("CROATIA", 600, 6000, 5000,
                Tones({{{5, 8}, {8, 12}, {21, 26}, {24, 29}}}, {14, 19}, {5, 8}, {11, 14})),
        Country("EUROPEAN GENERIC", 210, 4500, 5000, Tones(single, {2, 12}, {5, 19}, {8, 19})),
        SmallPanelSet(),
    };
}

}  // namespace

int QuantiseTo30(int ms) { return ms / 30 * 30; }

int InterdigitCode(int ms) {
    if (ms - 70 < 0) return 0;
    return std::clamp((ms - 70) / 30 - 1, 0, 31);
}

int InterdigitMs(int code) {
    const int lowBits = code & 0x1F;
    return lowBits == 0 ? 70 : lowBits * 30 + 100;
}

std::span<const DialParameterSet> DefaultDialParameterSets() {
    static const std::vector<DialParameterSet> sets = BuildSets();
    return sets;
}

}  // namespace talvo::db
