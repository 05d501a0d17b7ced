#include "monitor/mail/KeychainSecretStore.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <utility>

namespace talvo::monitor {

namespace {

constexpr int kJobTimeoutMs = 30000;

// Runs a keychain job to its end. The keyring may ask the user to unlock
// it, so the wait is long but bounded.
bool RunJob(QKeychain::Job& job) {
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(kJobTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    if (!finished) loop.exec();
    return finished;
}

SecretStore::Status StatusOf(QKeychain::Error error) {
    switch (error) {
        case QKeychain::NoError:
            return SecretStore::Status::Ok;
        case QKeychain::EntryNotFound:
            return SecretStore::Status::NotFound;
        case QKeychain::NoBackendAvailable:
        case QKeychain::NotImplemented:
            return SecretStore::Status::NoStore;
        default:
            return SecretStore::Status::Failed;
    }
}

const QString kTimedOut = QStringLiteral("the secret store did not answer");

}  // namespace

QString MailPasswordKey(const QString& user, const QString& host) {
    return QStringLiteral("smtp:%1@%2").arg(user, host.toLower());
}

KeychainSecretStore::KeychainSecretStore(QString service) : service_(std::move(service)) {}

SecretStore::Read KeychainSecretStore::read(const QString& key) {
    QKeychain::ReadPasswordJob job(service_);
    job.setKey(key);
    if (!RunJob(job)) return {Status::Failed, {}, kTimedOut};
    return {StatusOf(job.error()), job.textData(), job.errorString()};
}

SecretStore::Status KeychainSecretStore::write(const QString& key, const QString& value,
                                               QString* error) {
    QKeychain::WritePasswordJob job(service_);
    job.setKey(key);
    job.setTextData(value);
    if (!RunJob(job)) {
        if (error) *error = kTimedOut;
        return Status::Failed;
    }
    if (error) *error = job.errorString();
    return StatusOf(job.error());
}

SecretStore::Status KeychainSecretStore::remove(const QString& key, QString* error) {
    QKeychain::DeletePasswordJob job(service_);
    job.setKey(key);
    if (!RunJob(job)) {
        if (error) *error = kTimedOut;
        return Status::Failed;
    }
    if (error) *error = job.errorString();
    const Status status = StatusOf(job.error());
    return status == Status::NotFound ? Status::Ok : status;
}

}  // namespace talvo::monitor
