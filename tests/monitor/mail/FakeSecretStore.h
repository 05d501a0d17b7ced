#pragma once

#include "monitor/mail/SecretStore.h"

#include <QMap>

namespace talvo::test {

// A secret store in memory; `present = false` plays a desktop without one,
// `failWrites` one that refuses to store.
class FakeSecretStore final : public monitor::SecretStore {
public:
    Read read(const QString& key) override {
        if (!present) return {Status::NoStore, {}, QStringLiteral("no store")};
        if (!values.contains(key)) return {Status::NotFound, {}, {}};
        return {Status::Ok, values.value(key), {}};
    }
    Status write(const QString& key, const QString& value, QString* error) override {
        if (!present) {
            *error = QStringLiteral("no store");
            return Status::NoStore;
        }
        if (failWrites) {
            *error = QStringLiteral("the keyring is locked");
            return Status::Failed;
        }
        values[key] = value;
        return Status::Ok;
    }
    Status remove(const QString& key, QString*) override {
        if (!present) return Status::NoStore;
        values.remove(key);
        return Status::Ok;
    }

    bool present = true;
    bool failWrites = false;
    QMap<QString, QString> values;
};

}  // namespace talvo::test
