#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace talvo::config {

// Widths of the header's strings; longer texts are cut when stored.
inline constexpr int kCustomerTextWidth = 35;  // Nome, Indirizzo, Comune, Telefono, DescrImpianto
inline constexpr int kCustomerCodeWidth = 4;   // CodiceCliente
inline constexpr int kFirmwareTextWidth = 16;  // Rel_firmware

// The customer to whom the configuration image belongs.
struct Tag_Cliente {
    std::int32_t SerialCli = 0;  // database key, 0 while never stored
    QString Nome;
    QString Indirizzo;
    QString Comune;
    QString Telefono;
    std::uint8_t TipoCentrale = 0;  // PanelTypeCode byte
    QString DescrImpianto;
    QString CodiceCliente;  // four decimal digits, left-padded with "0"
    QDateTime DataUltModifica;
    bool NotaPresente = false;  // the note text itself stays in the database
    QString Rel_firmware;       // "major.minor"

    friend bool operator==(const Tag_Cliente&, const Tag_Cliente&) = default;
};

// Cuts every string of the header to its width.
void CutToWidths(Tag_Cliente& cliente);

}  // namespace talvo::config
