#include "common/config/CustomerHeader.h"

namespace talvo::config {

void CutToWidths(Tag_Cliente& cliente) {
    for (QString* text : {&cliente.Nome, &cliente.Indirizzo, &cliente.Comune, &cliente.Telefono,
                          &cliente.DescrImpianto}) {
        text->truncate(kCustomerTextWidth);
    }
    cliente.CodiceCliente.truncate(kCustomerCodeWidth);
    cliente.Rel_firmware.truncate(kFirmwareTextWidth);
}

}  // namespace talvo::config
