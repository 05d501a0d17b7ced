#include "monitor/mail/CurlMailTransport.h"

#include <curl/curl.h>

#include <algorithm>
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

// What the SMTP dialogue said, followed through libcurl's debug stream.
// After a refusal libcurl still says QUIT and reads "221 Bye"; the reply
// that counts is the last refusal before that QUIT.
struct Dialogue {
    QString pending;  // the command still waiting for its reply; empty: the greeting
    bool waiting = true;
    bool quitting = false;
    QStringList lines;  // of the reply being read (multi-line replies)
    int lastCode = 0;
    QString lastReply;
    int refusalCode = 0;
    QString refusal;

    void sent(const QByteArray& command) {
        // Only the verb: the rest may hold addresses or credentials.
        QByteArray verb = command.trimmed();
        const qsizetype colon = verb.indexOf(':');
        if (colon >= 0) verb.truncate(colon);
        const QByteArrayList words = verb.split(' ');
        verb = words.value(0).toUpper();
        if ((verb == "MAIL" || verb == "RCPT") && words.size() > 1)
            verb += ' ' + words[1].toUpper();
        if (verb == "QUIT") quitting = true;
        pending = QString::fromLatin1(verb);
        waiting = true;
    }

    void received(const QByteArray& data) {
        for (const QByteArray& raw : data.split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.isEmpty()) continue;
            lines.append(line);
            // "250-" goes on, "250 " (or a bare "250") ends the reply.
            if (line.size() > 3 && line[3] == QLatin1Char('-')) continue;
            const int code = line.left(3).toInt();
            const QString reply = lines.join(QLatin1Char(' '));
            lines.clear();
            waiting = false;
            if (quitting) continue;
            lastCode = code;
            lastReply = reply;
            if (code >= 400) {
                refusalCode = code;
                refusal = reply;
            }
        }
    }
};

int FollowDialogue(CURL*, curl_infotype type, char* data, std::size_t size, void* user) {
    auto* dialogue = static_cast<Dialogue*>(user);
    const QByteArray bytes(data, static_cast<qsizetype>(size));
    switch (type) {
        case CURLINFO_HEADER_IN:
            dialogue->received(bytes);
            break;
        case CURLINFO_HEADER_OUT:
            dialogue->sent(bytes);
            break;
        case CURLINFO_DATA_OUT:
            // The mail itself: what comes back answers the whole DATA.
            if (!dialogue->waiting) {
                dialogue->pending = QStringLiteral("DATA");
                dialogue->waiting = true;
            }
            break;
        default:
            break;
    }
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

CurlMailTransport::CurlMailTransport(std::chrono::milliseconds connectLimit,
                                     std::chrono::milliseconds totalLimit)
    : connectLimit_(connectLimit), totalLimit_(totalLimit) {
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
    Dialogue dialogue;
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
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectLimit_.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(totalLimit_.count()));
    // libcurl waits for each reply with a limit of its own (two minutes
    // unless set): the transfer's limit does not cover the wait for the
    // reply to the mail's end, nor the one for the QUIT it says after a
    // failure. Half the transfer's limit each. Whole seconds only.
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     std::max(1L, static_cast<long>(totalLimit_.count() / 2000)));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &FollowDialogue);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &dialogue);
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
    SendResult result;
    if (code == CURLE_OK) {
        result.outcome = SendOutcome::Sent;
        result.replyCode = dialogue.lastCode;
        result.answer = dialogue.lastReply;
        return result;
    }
    if (dialogue.refusalCode != 0) {
        result.replyCode = dialogue.refusalCode;
        result.answer = dialogue.refusal;
        result.outcome =
            dialogue.refusalCode < 500 ? SendOutcome::Transient : SendOutcome::Permanent;
        return result;
    }
    result.answer = QString::fromUtf8(*error ? error : curl_easy_strerror(code));
    result.outcome =
        IsTransientWithoutReply(code) ? SendOutcome::Transient : SendOutcome::Permanent;
    if (code == CURLE_OPERATION_TIMEDOUT) {
        curl_off_t waited = 0;  // microseconds
        curl_easy_getinfo(c, CURLINFO_TOTAL_TIME_T, &waited);
        result.timedOut = true;
        result.unanswered = dialogue.pending;
        result.waited = std::chrono::milliseconds(waited / 1000);
    }
    return result;
}

}  // namespace talvo::monitor
