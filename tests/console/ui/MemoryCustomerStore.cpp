#include "tests/console/ui/MemoryCustomerStore.h"

#include <algorithm>

namespace talvo::test {

std::vector<console::CustomerRow> MemoryCustomerStore::listCustomers(console::CustomerOrder order) {
    std::vector<console::CustomerRow> rows;
    for (const auto& [serial, s] : stored)
        rows.push_back({serial, s.cliente.Nome, s.cliente.CodiceCliente});
    std::stable_sort(rows.begin(), rows.end(),
                     [order](const console::CustomerRow& a, const console::CustomerRow& b) {
                         return order == console::CustomerOrder::Nome
                                    ? a.nome < b.nome
                                    : a.codiceCliente < b.codiceCliente;
                     });
    return rows;
}

bool MemoryCustomerStore::loadCustomer(int serialCli, config::Tag_Cliente& cliente,
                                       config::Tag_GlobalBuffer& image) {
    const auto it = stored.find(serialCli);
    if (it == stored.end()) return false;
    cliente = it->second.cliente;
    image = it->second.image;
    return true;
}

bool MemoryCustomerStore::saveCustomer(const QString& note, config::Tag_Cliente& cliente,
                                       const config::Tag_GlobalBuffer& image) {
    ++saves;
    if (refuseSaves) return false;
    if (cliente.SerialCli < 1) cliente.SerialCli = stored.empty() ? 1 : stored.rbegin()->first + 1;
    stored[cliente.SerialCli] = {cliente, image, note};
    return true;
}

QString MemoryCustomerStore::readNote(int serialCli) {
    ++notesRead;
    const auto it = stored.find(serialCli);
    return it == stored.end() ? QString() : it->second.note;
}

}  // namespace talvo::test
