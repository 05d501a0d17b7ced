#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace talvo::customerdb {

// The main window's customer list as data: the items in list order and the
// map from list position to SerialCli (-1 where no item is).
struct CustomerList {
    static constexpr int kCapacity = 32001;  // positions 0..32000

    struct Item {
        QString nome;           // caption
        QString codiceCliente;  // sub-item
    };
    std::vector<Item> items;
    std::vector<std::int32_t> serials = std::vector<std::int32_t>(kCapacity, -1);
    int count = 0;
};

// What SaveCustomer tells the customer form.
enum class SaveStatus : int {
    Saved = 0,
    NameOfAnotherModel = 1,  // text 10201
    Declined = 2,            // text 10203 answered No
    CodeTaken = 3,           // text 10202 and the owner's model
    DatabaseError = 4,
    // The header was stored but a section was not (its error was shown):
    // the stored configuration is not the one on screen.
    SectionsFailed = 5,
};

// Numbers of the console texts the customer database shows.
enum CustomerDbText : int {
    kTextNameOfAnotherModel = 10201,
    kTextCodeTaken = 10202,
    kTextOverwriteCustomer = 10203,
    // %1 table, %2 customer name, %3 code, %4 field, %5 value, %6-%7 range.
    kTextStoredValueOutOfRange = 10983,
};

}  // namespace talvo::customerdb
