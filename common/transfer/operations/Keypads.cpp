#include "common/link/Frames.h"
#include "common/transfer/operations/KeypadText.h"
#include "common/transfer/operations/PanelOperations.h"
#include "common/transfer/sections/SectionRun.h"

#include "common/platform/TextFile.h"

#include <array>
#include <stdexcept>

namespace talvo::transfer {

namespace {

constexpr int kLcdStringsCommandText = 10480;
constexpr int kZoneNamesMaximum = 816;
constexpr int kFirstZoneText = 2;
constexpr int kLastZoneText = 26;
// The keypad needs this long after selecting or storing a text.
constexpr int kKeypadPause = 150;

constexpr std::uint16_t keypadBase(int keypad) {
    return static_cast<std::uint16_t>(0xB800 + 0x100 * keypad);
}
constexpr std::uint16_t selectAddress(int keypad) {
    return static_cast<std::uint16_t>(keypadBase(keypad) + 0x2B);
}
constexpr std::uint16_t textAddress(int keypad) {
    return static_cast<std::uint16_t>(keypadBase(keypad) + 0x80);
}

void titleWithLcdCommand(link::LinkParams& params) {
    if (!params.progress) return;
    QString title = params.lookup(kLcdStringsCommandText);
    title.remove(QLatin1Char('&')).remove(QLatin1Char('.'));
    params.progress->setSectionTitle(title);
}

bool anyKeypadFitted(const config::Tag_GlobalBuffer& image) {
    return std::any_of(image.Lcds.begin(), image.Lcds.end(),
                       [](const config::Tag_Lcd& lcd) { return lcd.Presente != 0; });
}

bool selectText(SectionRun& run, int keypad, int number) {
    const auto byte = static_cast<std::uint8_t>(number % 256);
    return run.writeByte(link::kMailboxAddress, byte) && run.writeByte(selectAddress(keypad), byte);
}

// The keypad takes the text from the mailbox; the frame to its text
// address carries the same bytes.
bool storeText(SectionRun& run, int keypad, const QString& text) {
    const QByteArray bytes = EncodeWindows1252(text);
    const auto data = std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                static_cast<std::size_t>(bytes.size()));
    if (data.empty()) return true;
    return run.write(link::kMailboxAddress, data) && run.write(textAddress(keypad), data);
}

}  // namespace

bool ReadKeypadZoneNames(link::TComm& port, int keypad, config::Tag_GlobalBuffer& image,
                         link::LinkParams& params) {
    titleWithLcdCommand(params);
    SectionRun run(port, params);
    if (!run.begin(kZoneNamesMaximum, false)) return false;
    for (int i = kFirstZoneText; i <= kLastZoneText; ++i) {
        if (!selectText(run, keypad, i)) return false;
        run.busyWait(kKeypadPause);
        if (!run.command(textAddress(keypad), kKeypadTextMaximum)) return false;
        run.busyWait(kKeypadPause);
        std::array<std::uint8_t, kKeypadTextMaximum> name{};
        if (!run.fetch(link::kMailboxAddress, name)) return false;
        image.Zone[static_cast<std::size_t>(i - kFirstZoneText)].Descrizione = DecodeWindows1252(
            QByteArray(reinterpret_cast<const char*>(name.data()), kKeypadTextMaximum));
        if (!run.proceed()) return false;
    }
    return run.finish();
}

bool SendKeypadZoneNames(link::TComm& port, const config::Tag_GlobalBuffer& image,
                         link::LinkParams& params) {
    titleWithLcdCommand(params);
    SectionRun run(port, params);
    if (!run.begin(anyKeypadFitted(image) ? kZoneNamesMaximum : 0, false)) return false;
    for (int k = 0; k < config::kLcdEntries; ++k) {
        if (image.Lcds[static_cast<std::size_t>(k)].Presente == 0) continue;
        for (int i = kFirstZoneText; i <= kLastZoneText; ++i) {
            if (!selectText(run, k, i)) return false;
            run.busyWait(kKeypadPause);
            const QString& name =
                image.Zone[static_cast<std::size_t>(i - kFirstZoneText)].Descrizione;
            if (!storeText(run, k, name.leftJustified(kKeypadTextMaximum, QLatin1Char(' '), true)))
                return false;
            run.busyWait(kKeypadPause);
        }
    }
    return run.finish();
}

bool SendKeypadLanguageLines(link::TComm& port, const QStringList& lines,
                             const config::Tag_GlobalBuffer& image, link::LinkParams& params) {
    titleWithLcdCommand(params);
    SectionRun run(port, params);
    const auto count = static_cast<int>(lines.size());
    if (!run.begin(anyKeypadFitted(image) ? 34 * count - 34 : 0, false)) return false;
    for (int k = 0; k < config::kLcdEntries; ++k) {
        if (image.Lcds[static_cast<std::size_t>(k)].Presente == 0) continue;
        for (int n = 0; n < count; ++n) {
            if (!selectText(run, k, n)) return false;
            run.busyWait(kKeypadPause);
            const KeypadLine line = ParseKeypadLine(lines[n]);
            if (line.comment) continue;
            const auto zone = ZoneOfKeypadLine(n);
            const QString text =
                zone ? image.Zone[static_cast<std::size_t>(*zone)].Descrizione : line.text;
            const int width = std::clamp(line.width, 0, kKeypadTextMaximum);
            if (AlignKeypadText(line.alignment, width, text).isEmpty()) continue;
            if (!storeText(run, k, KeypadFieldText(line.alignment, width, text))) return false;
            run.busyWait(kKeypadPause);
        }
    }
    return run.finish();
}

bool SendKeypadLanguage(link::TComm& port, const QString& fileName,
                        const config::Tag_GlobalBuffer& image, link::LinkParams& params) {
    QString error;
    const auto lines = ReadTextLines(fileName, &error);
    if (!lines) throw std::runtime_error(error.toStdString());
    return SendKeypadLanguageLines(port, *lines, image, params);
}

}  // namespace talvo::transfer
