#include "common/config/ConfigReset.h"

#include "common/panel/Firmware.h"
#include "common/panel/PanelModel.h"

namespace talvo::config {

namespace {

// Without a language table (no lookup given) only the numbers remain.
QString NumberedName(const TextLookup& text, int textNumber, int index, bool blank) {
    const QString prefix = text ? text(textNumber) : QString();
    return prefix + (blank ? QStringLiteral(" ") : QString()) + QString::number(index + 1);
}

void WriteZoneDefaults(Tag_Zone& zones, const TextLookup& text, const QString& relFirmware) {
    for (int i = 0; i < kZoneEntries; ++i) {
        zones[i] = DefaultZone(i, text, relFirmware);
    }
}

void WriteOutputDefaults(Tag_Uscite& uscite) {
    uscite.PatternPreNac1 = 3;
    uscite.PatternPreNac2 = 0;
    uscite.PatternAllNac1 = 255;
    uscite.PatternAllNac2 = 255;
    uscite.PatternRele = 255;
    uscite.TempoRitardo = 12;
    uscite.FunzionePGM = 1;
    uscite.TacitUscite = 0;
}

void WritePanelDefaults(Tag_Centrale& centrale) {
    centrale.Finestra_Allarme = 12;
    centrale.TOut_Tacitazione = 12;
    centrale.Riarmo_Spegnimento = 8;
    centrale.Riarmo_Stabilizzaz = 2;
    centrale.Giorno_Notte = 0;
    centrale.Notte_Giorno = 0;
    centrale.Codice = 0x5807;
    centrale.CodiceFineEstinzione = 0;
    centrale.Automatico_Giorno = 0;
    centrale.Automatico_Notte = 0;
    centrale.DataCentrale = 0;
    centrale.OraCentrale = 0;
    centrale.Rit_Avviso = 1;
}

void WriteEventDefaults(Tag_Eventi& eventi, const QString& relFirmware) {
    const int slotCount = panel::EventSlotCount(relFirmware);
    for (int i = 0; i < slotCount; ++i) {
        eventi[i] = Tag_Evento{0, 0, kEmptyEventCode, 255};
    }
}

void WriteModuleDefaults(Tag_ModuliExt& moduli, const TextLookup& text) {
    for (int i = 0; i < kModuleEntries; ++i) {
        Tag_ModuloExt& modulo = moduli[i];
        modulo = Tag_ModuloExt{};
        modulo.Progress = static_cast<std::uint8_t>(i);
        modulo.Descrizione = NumberedName(text, kModuleNameText, i, true);
        modulo.Preestinz = 4;
    }
}

template <std::size_t N>
void WriteDeviceDefaults(std::array<Tag_Dispositivo, N>& devices, const TextLookup& text,
                         int textNumber, bool blank) {
    for (std::size_t i = 0; i < N; ++i) {
        devices[i].Presente = 0;
        devices[i].Descrizione = NumberedName(text, textNumber, static_cast<int>(i), blank);
    }
}

}  // namespace

Tag_Zona DefaultZone(int index, const TextLookup& text, const QString& relFirmware) {
    Tag_Zona zona;
    zona.Progress = static_cast<std::uint8_t>(index);
    zona.Descrizione = NumberedName(text, kZoneNameText, index, true);
    zona.TPreallarme = 12;
    zona.TRicognizione = 12;
    zona.Sapri = 192;
    zona.Srial = 137;
    zona.Salca = 51;
    zona.Scaco = panel::StandardScaco(relFirmware);
    zona.Opt = 0x40;  // mixed call points on
    return zona;
}

void ResetCustomer(Tag_Cliente& cliente, const QString& firstFreeCustomerCode,
                   const QDateTime& now) {
    cliente = Tag_Cliente{};
    cliente.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo4);
    cliente.Rel_firmware = QStringLiteral("1.3");
    cliente.CodiceCliente = firstFreeCustomerCode;
    cliente.DataUltModifica = now;
    CutToWidths(cliente);
}

void ResetImage(Tag_GlobalBuffer& image, Tag_Cliente& cliente, const ResetSources& sources) {
    image = Tag_GlobalBuffer{};
    ResetCustomer(cliente, sources.firstFreeCustomerCode, sources.now);
    WriteZoneDefaults(image.Zone, sources.text, cliente.Rel_firmware);
    WriteOutputDefaults(image.Uscite);
    WritePanelDefaults(image.Centrale);
    WriteEventDefaults(image.Eventi, cliente.Rel_firmware);
    WriteModuleDefaults(image.ModuliExt, sources.text);
    WriteDeviceDefaults(image.Espansioni, sources.text, kExpansionNameText, false);
    WriteDeviceDefaults(image.Stazioni, sources.text, kStationNameText, true);
    WriteDeviceDefaults(image.Lcds, sources.text, kLcdNameText, true);
    WriteDeviceDefaults(image.Sinottici, sources.text, kSynopticNameText, true);
}

}  // namespace talvo::config
