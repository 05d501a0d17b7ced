#pragma once

#include "common/helpers/ModelTable.h"

#include <QString>

#include <set>
#include <vector>

namespace talvo::tabrix {

// One customer of the transfer window's list.
struct ListedCustomer {
    int serial = 0;
    int model = 0;
    QString modelName;
    QString code;
    QString name;
    QString town;
    QString telephone;
    bool ticked = false;
};

enum class ListColumn { Model, Code, Name, Town, Telephone };

// The models of the product filter: those whose product folder exists in
// the data root, in model order.
[[nodiscard]] std::vector<int> FilterModels(const QString& dataRoot);

// The origin's customers ordered by name, only those of the `shown`
// models; a model code outside 0..52 is left out. Throws DatabaseError.
[[nodiscard]] std::vector<ListedCustomer> ListOriginCustomers(const QString& originFolder,
                                                              const std::set<int>& shown,
                                                              const ModelNameTable& names);

// A click on a column header: ascending by its text, without regard to case.
void SortCustomers(std::vector<ListedCustomer>& customers, ListColumn column);

// Select: every customer gets the opposite of the first one's tick.
void ToggleAll(std::vector<ListedCustomer>& customers);

}  // namespace talvo::tabrix
