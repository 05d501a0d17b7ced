#pragma once

#include <QString>

#include <optional>

namespace talvo::monitor {

// The desktop's store of secrets. Reads and writes report honestly: a value
// that could not be stored is an error, never taken as stored.
class SecretStore {
public:
    enum class Status { Ok, NotFound, NoStore, Failed };
    struct Read {
        Status status = Status::Failed;
        QString value;
        QString error;
    };

    virtual ~SecretStore() = default;
    [[nodiscard]] virtual Read read(const QString& key) = 0;
    // Failed or NoStore carry the reason in `error`.
    [[nodiscard]] virtual Status write(const QString& key, const QString& value,
                                       QString* error) = 0;
    [[nodiscard]] virtual Status remove(const QString& key, QString* error) = 0;
};

// A desktop without a store: every request says so.
class NoSecretStore final : public SecretStore {
public:
    [[nodiscard]] Read read(const QString&) override { return {Status::NoStore, {}, {}}; }
    [[nodiscard]] Status write(const QString&, const QString&, QString*) override {
        return Status::NoStore;
    }
    [[nodiscard]] Status remove(const QString&, QString*) override { return Status::NoStore; }
};

// The key of the mail server's password: one per user and server.
[[nodiscard]] QString MailPasswordKey(const QString& user, const QString& host);

}  // namespace talvo::monitor
