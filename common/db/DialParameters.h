#pragma once

#include <QString>

#include <array>
#include <optional>
#include <span>

namespace talvo::db {

// Communicator times are kept in steps of 30 ms.
[[nodiscard]] int QuantiseTo30(int ms);
// The panel's 5-bit code for the pause between digits, and back.
[[nodiscard]] int InterdigitCode(int ms);
[[nodiscard]] int InterdigitMs(int code);

// One default dial-parameter set of AVTEL.DB with its 13 tone-recognition
// windows of RICTONI.DB. Values are as stored; fields without a value stay
// empty in the table.
struct DialParameterSet {
    QString name;  // DesParam
    int lungValidaSquillo = 0;
    std::optional<int> lungValidaSquilloHigh;
    int pausaTraSquilli = 0;
    int attesaSaltoRisponditore = 0;
    int pausaPrimoSecondo = 0;
    int pausaAltri = 0;
    std::optional<int> pausaPrimoSecondoAT;
    std::optional<int> pausaAltriAT;
    int durataPausaSelezione = 0;
    std::optional<int> tempodiCifra;
    int pausaInterdigit = 0;
    int intervallo = 0;
    int attesaStabLinea = 0;
    int attesaDialTA = 0;
    int attesaDialTD = 0;
    std::optional<std::array<int, 5>> defaultDtmfSets;
    bool zandorCreated = false;

    struct Window {
        int low;
        int high;
    };
    std::array<Window, 13> tones{};
};

// Sets 0 to 9 in the order they are created: nine countries, then the
// small-panel set.
[[nodiscard]] std::span<const DialParameterSet> DefaultDialParameterSets();

}  // namespace talvo::db
