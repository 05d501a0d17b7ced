#pragma once

#include "common/platform/Clock.h"
#include "common/platform/LayeredSettings.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace talvo::link {

// Diagnostic log of the raw bytes on the line: one line per run of bytes in
// one direction, "<local time> TX|RX <hex bytes>". Consecutive bytes of one
// direction are gathered so a block read byte by byte still reads as a frame.
class FrameLog {
public:
    FrameLog(const QString& filePath, Clock& clock);
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    // The log the user switched on: $TALVO_FRAME_LOG, else the path in
    // Communication/FrameLog of the program's settings; null when neither.
    [[nodiscard]] static std::shared_ptr<FrameLog> fromUserSettings(const LayeredSettings& settings,
                                                                    Clock& clock);

    [[nodiscard]] bool isOpen() const { return file_.isOpen(); }
    void sent(std::span<const std::uint8_t> bytes);
    void received(std::span<const std::uint8_t> bytes);
    // A free-text line such as "open COM2".
    void note(const QString& text);
    void flush();

private:
    enum class Direction { None, Sent, Received };
    void append(Direction direction, std::span<const std::uint8_t> bytes);

    QFile file_;
    Clock& clock_;
    Direction pending_ = Direction::None;
    QString pendingTime_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace talvo::link
