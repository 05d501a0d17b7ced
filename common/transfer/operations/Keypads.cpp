#include "common/i18n/ConsoleText.h"
#include "common/link/Frames.h"
#include "common/transfer/operations/KeypadText.h"
#include "common/transfer/operations/PanelOperations.h"
#include "common/transfer/sections/MailboxCommand.h"
#include "common/transfer/sections/SectionRun.h"

#include "common/platform/TextFile.h"

#include <array>
#include <stdexcept>

namespace talvo::transfer {

namespace {

constexpr int kZoneNamesMaximum = 816;
constexpr int kFirstZoneText = 2;
constexpr int kLastZoneText = 26;
// The keypad needs this long after selecting or storing a text.
constexpr int kKeypadPause = 150;
// Text numbers are one byte.
constexpr int kKeypadTexts = 256;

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
    QString title = params.lookup(i18n::kLcdStringsText);
    title.remove(QLatin1Char('&')).remove(QLatin1Char('.'));
    params.progress->setSectionTitle(title);
}

bool anyKeypadFitted(const config::Tag_GlobalBuffer& image) {
    return std::any_of(image.Lcds.begin(), image.Lcds.end(),
                       [](const config::Tag_Lcd& lcd) { return lcd.Presente != 0; });
}

const QString& keypadName(const config::Tag_GlobalBuffer& image, int keypad) {
    return image.Lcds[static_cast<std::size_t>(keypad)].Descrizione;
}

// Selecting, reading and storing a text are each a keypad command whose
// status is checked, as for the boards and modules.
bool selectText(SectionRun& run, const QString& keypadName, int keypad, int number) {
    const std::array<std::uint8_t, 1> byte{static_cast<std::uint8_t>(number)};
    return WriteThroughMailbox(
        run, {selectAddress(keypad), 1, kKeypadPause, false, true, keypadName}, byte);
}

// The keypad takes the text from the mailbox; the frame to its text
// address carries the same bytes.
bool storeText(SectionRun& run, const QString& keypadName, int keypad, const QString& text) {
    const QByteArray bytes = EncodeWindows1252(text);
    const auto data = std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                static_cast<std::size_t>(bytes.size()));
    if (data.empty()) return true;
    return WriteThroughMailbox(
        run,
        {textAddress(keypad), static_cast<int>(data.size()), kKeypadPause, false, true, keypadName},
        data);
}

}  // namespace

bool ReadKeypadZoneNames(link::TComm& port, int keypad, config::Tag_GlobalBuffer& image,
                         link::LinkParams& params) {
    titleWithLcdCommand(params);
    SectionRun run(port, params);
    if (!run.begin(kZoneNamesMaximum, false)) return false;
    const QString name = keypadName(image, keypad);
    for (int i = kFirstZoneText; i <= kLastZoneText; ++i) {
        if (!selectText(run, name, keypad, i)) return false;
        std::array<std::uint8_t, kKeypadTextMaximum> text{};
        if (!ReadThroughMailbox(
                run, {textAddress(keypad), kKeypadTextMaximum, kKeypadPause, false, true, name},
                text))
            return false;
        image.Zone[static_cast<std::size_t>(i - kFirstZoneText)].Descrizione = DecodeWindows1252(
            QByteArray(reinterpret_cast<const char*>(text.data()), kKeypadTextMaximum));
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
            if (!selectText(run, keypadName(image, k), k, i)) return false;
            const QString& name =
                image.Zone[static_cast<std::size_t>(i - kFirstZoneText)].Descrizione;
            if (!storeText(run, keypadName(image, k), k,
                           name.leftJustified(kKeypadTextMaximum, QLatin1Char(' '), true)))
                return false;
        }
    }
    return run.finish();
}

bool SendKeypadLanguageLines(link::TComm& port, const QStringList& lines,
                             const config::Tag_GlobalBuffer& image, link::LinkParams& params) {
    titleWithLcdCommand(params);
    SectionRun run(port, params);
    const auto count = static_cast<int>(lines.size());
    // The text number travels in one byte: line 256 would land on text 0.
    if (count > kKeypadTexts) {
        if (params.dialogs)
            params.dialogs->showMessage(params.lookup(i18n::kTooManyLinesText).arg(kKeypadTexts),
                                        MessageKind::Warning, MessageButtons::Ok, 0);
        return false;
    }
    if (!run.begin(anyKeypadFitted(image) ? 34 * count - 34 : 0, false)) return false;
    for (int k = 0; k < config::kLcdEntries; ++k) {
        if (image.Lcds[static_cast<std::size_t>(k)].Presente == 0) continue;
        for (int n = 0; n < count; ++n) {
            if (!selectText(run, keypadName(image, k), k, n)) return false;
            const KeypadLine line = ParseKeypadLine(lines[n]);
            if (line.comment) continue;
            const auto zone = ZoneOfKeypadLine(n);
            const QString text =
                zone ? image.Zone[static_cast<std::size_t>(*zone)].Descrizione : line.text;
            const int width = std::clamp(line.width, 0, kKeypadTextMaximum);
            if (AlignKeypadText(line.alignment, width, text).isEmpty()) continue;
            if (!storeText(run, keypadName(image, k), k,
                           KeypadFieldText(line.alignment, width, text)))
                return false;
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
