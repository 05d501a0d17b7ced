#include "common/link/FrameLog.h"

namespace talvo::link {

FrameLog::FrameLog(const QString& filePath, Clock& clock) : file_(filePath), clock_(clock) {
    (void)file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

FrameLog::~FrameLog() { flush(); }

std::shared_ptr<FrameLog> FrameLog::fromUserSettings(const LayeredSettings& settings,
                                                     Clock& clock) {
    QString path = qEnvironmentVariable("TALVO_FRAME_LOG");
    if (path.isEmpty())
        path = settings.readString(QStringLiteral("Communication"), QStringLiteral("FrameLog"));
    if (path.isEmpty()) return nullptr;
    auto log = std::make_shared<FrameLog>(path, clock);
    return log->isOpen() ? log : nullptr;
}

void FrameLog::sent(std::span<const std::uint8_t> bytes) { append(Direction::Sent, bytes); }

void FrameLog::received(std::span<const std::uint8_t> bytes) { append(Direction::Received, bytes); }

void FrameLog::append(Direction direction, std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || !isOpen()) return;
    if (direction != pending_) {
        flush();
        pending_ = direction;
        pendingTime_ = clock_.currentDateTime().toString(Qt::ISODateWithMs);
    }
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void FrameLog::note(const QString& text) {
    if (!isOpen()) return;
    flush();
    file_.write(QStringLiteral("%1 -- %2\n")
                    .arg(clock_.currentDateTime().toString(Qt::ISODateWithMs), text)
                    .toUtf8());
    file_.flush();
}

void FrameLog::flush() {
    if (pending_ == Direction::None || !isOpen()) return;
    QString line = pendingTime_ +
                   (pending_ == Direction::Sent ? QStringLiteral(" TX") : QStringLiteral(" RX"));
    for (std::uint8_t byte : bytes_)
        line += QStringLiteral(" %1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    file_.write((line + QLatin1Char('\n')).toUtf8());
    file_.flush();
    bytes_.clear();
    pending_ = Direction::None;
}

}  // namespace talvo::link
