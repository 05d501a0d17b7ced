#pragma once

#include "dbtools/tabrix/logic/OperatorRights.h"
#include "dbtools/tabrix/logic/TabrixText.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace talvo::tabrix {

// One row of users.db.
struct StoredOperator {
    QString name;
    QString storedPassword;  // PWD as stored: 16 hexadecimal digits
    OperatorRights rights;

    // The plain password; nullopt when PWD is not 16 hexadecimal digits.
    [[nodiscard]] std::optional<QString> password() const;
};

struct LoginOutcome {
    LoginGrant grant;
    std::optional<TabrixText> refusal;  // UnknownOperator or WrongPassword
};

// users.db in the operator folder. Names compare with regard to case;
// every value travels as a bound parameter. Failures throw DatabaseError.
class OperatorStore {
public:
    explicit OperatorStore(QString operatorFolder) : folder_(std::move(operatorFolder)) {}

    [[nodiscard]] const QString& folder() const { return folder_; }
    // Every operator name in index order.
    [[nodiscard]] QStringList names() const;
    [[nodiscard]] std::optional<StoredOperator> find(const QString& name) const;

    // The name exactly as typed. A stored password that does not decode
    // refuses the login like a wrong one: it never counts as empty.
    [[nodiscard]] LoginOutcome login(const QString& name, const QString& password) const;

    void insert(const StoredOperator& row);
    void updateRights(const QString& name, const OperatorRights& rights);
    void updateStoredPassword(const QString& name, const QString& storedPassword);
    // Removes the operator of that name (trimmed); returns the rows removed.
    int remove(const QString& name);

private:
    QString folder_;
};

}  // namespace talvo::tabrix
