#pragma once

#include "monitor/mail/SecretStore.h"

namespace talvo::monitor {

// The desktop's keyring through QtKeychain (Secret Service, KWallet). Never
// falls back to a plain file: without a keyring it answers NoStore.
class KeychainSecretStore final : public SecretStore {
public:
    explicit KeychainSecretStore(QString service = QStringLiteral("talvo-monitor"));

    [[nodiscard]] Read read(const QString& key) override;
    [[nodiscard]] Status write(const QString& key, const QString& value, QString* error) override;
    [[nodiscard]] Status remove(const QString& key, QString* error) override;

private:
    QString service_;
};

}  // namespace talvo::monitor
