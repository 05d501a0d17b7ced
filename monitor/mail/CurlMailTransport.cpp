#include "monitor/mail/CurlMailTransport.h"

#include <curl/curl.h>

#include <cstring>
#include <memory>
#include <mutex>

namespace talvo::monitor {

namespace {

struct Upload {
    const QByteArray* data;
    qsizetype at = 0;
};

std::size_t ReadMail(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* upload = static_cast<Upload*>(user);
    const auto left = static_cast<std::size_t>(upload->data->size() - upload->at);
    const std::size_t n = std::min(size * count, left);
    std::memcpy(buffer, upload->data->constData() + upload->at, n);
    upload->at += static_cast<qsizetype>(n);
    return n;
}

// The server's replies arrive as incoming header lines; the last one is the
// answer a failure is named with.
int KeepReply(CURL*, curl_infotype type, char* data, std::size_t size, void* user) {
    if (type != CURLINFO_HEADER_IN) return 0;
    const QString line = QString::fromUtf8(data, static_cast<qsizetype>(size)).trimmed();
    if (!line.isEmpty()) *static_cast<QString*>(user) = line;
    return 0;
}

bool IsTransientWithoutReply(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_WEIRD_SERVER_REPLY:
            return true;
        default:
            return false;
    }
}

// Non-zero aborts the transfer.
int CheckCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

struct CurlFree {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

CurlMailTransport::CurlMailTransport(std::chrono::seconds connectTimeout,
                                     std::chrono::seconds totalTimeout)
    : connectTimeout_(connectTimeout), totalTimeout_(totalTimeout) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

SendResult CurlMailTransport::send(const MailServer& server, const QString& password,
                                   const QString& from, const QString& to, const QByteArray& mail) {
    if (cancelled_) return {SendOutcome::Permanent, 0, QStringLiteral("the monitor is ending")};
    std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
    if (!curl) return {SendOutcome::Transient, 0, QStringLiteral("libcurl could not start")};
    CURL* c = curl.get();
    // The host was checked to be a bare name or address, so the URL holds
    // nothing but scheme, host and port.
    const QByteArray url = (server.security == MailSecurity::Tls ? "smtps://" : "smtp://") +
                           server.host.toLatin1() + ':' + QByteArray::number(server.port);
    const QByteArray fromBytes = '<' + from.toLatin1() + '>';
    const QByteArray toBytes = '<' + to.toLatin1() + '>';
    const QByteArray user = server.user.toUtf8();
    const QByteArray secret = password.toUtf8();
    const QByteArray caFile = server.caFile.toLocal8Bit();
    std::unique_ptr<curl_slist, CurlFree> recipients(
        curl_slist_append(nullptr, toBytes.constData()));
    Upload upload{&mail};
    QString reply;
    char error[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, fromBytes.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &ReadMail);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mail.size()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout_.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(totalTimeout_.count()));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &KeepReply);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &reply);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &CheckCancelled);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &cancelled_);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (server.security == MailSecurity::StartTls)
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    if (!server.user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, secret.constData());
    }

    const CURLcode code = curl_easy_perform(c);
    long replyCode = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &replyCode);
    SendResult result;
    result.replyCode = static_cast<int>(replyCode);
    if (code == CURLE_OK) {
        result.outcome = SendOutcome::Sent;
        result.answer = reply;
        return result;
    }
    const bool replied = replyCode >= 400 && replyCode < 600;
    result.answer = replied ? reply : QString::fromUtf8(*error ? error : curl_easy_strerror(code));
    if (replied)
        result.outcome = replyCode < 500 ? SendOutcome::Transient : SendOutcome::Permanent;
    else
        result.outcome =
            IsTransientWithoutReply(code) ? SendOutcome::Transient : SendOutcome::Permanent;
    return result;
}

}  // namespace talvo::monitor
