#include "common/i18n/ConsoleText.h"
#include "common/link/Frames.h"
#include "common/transfer/operations/KeypadText.h"
#include "common/transfer/operations/PanelOperations.h"
#include "common/transfer/sections/MailboxCommand.h"
#include "common/transfer/sections/SectionRun.h"

#include "common/platform/TextFile.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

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

// A text number goes to the mailbox, then to the keypad's selection.
bool selectText(SectionRun& run, int keypad, int number) {
    const std::array<std::uint8_t, 1> byte{static_cast<std::uint8_t>(number)};
    if (!run.write(link::kMailboxAddress, byte) || !run.write(selectAddress(keypad), byte))
        return false;
    run.busyWait(kKeypadPause);
    return true;
}

// The selected text, 16 bytes. A keypad writes no status: a lost read shows
// as a mailbox that still holds what was put there before the command.
bool readText(SectionRun& run, const QString& keypadName, int keypad,
              std::span<std::uint8_t, kKeypadTextMaximum> text) {
    return ReadThroughMailbox(
        run,
        {textAddress(keypad), kKeypadTextMaximum, kKeypadPause, false, true, keypadName, false},
        text);
}

// The keypad takes the text from the mailbox; the frame to its text address
// carries the same bytes.
bool storeText(SectionRun& run, int keypad, const QByteArray& bytes) {
    if (bytes.isEmpty()) return true;
    const auto data = std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                static_cast<std::size_t>(bytes.size()));
    if (!run.write(link::kMailboxAddress, data) || !run.write(textAddress(keypad), data))
        return false;
    run.busyWait(kKeypadPause);
    return true;
}

// A text sent to a keypad: its number and the bytes the keypad was given.
struct SentText {
    int number;
    QByteArray bytes;
};

bool keypadDiffers(SectionRun& run, const QString& keypadName, int number,
                   const QByteArray& expected, const QByteArray& found) {
    link::LinkParams& params = run.params();
    params.post(ProgressAction::Hide);
    if (params.dialogs)
        params.dialogs->showMessage(params.lookup(i18n::kKeypadDiffersText)
                                        .arg(keypadName)
                                        .arg(number)
                                        .arg(DecodeWindows1252(found), DecodeWindows1252(expected)),
                                    MessageKind::Warning, MessageButtons::Ok, 0);
    if (params.flags) params.flags->AbortRequested = true;
    return false;
}

// Whether the keypad holds `text`. A text that differs is looked at a
// second time: a lost selection shows the text selected before.
bool holds(SectionRun& run, const QString& keypadName, int keypad, const SentText& text,
           QByteArray& found, bool& same) {
    std::array<std::uint8_t, kKeypadTextMaximum> back{};
    for (int look = 0; look < 2; ++look) {
        if (!selectText(run, keypad, text.number) || !readText(run, keypadName, keypad, back))
            return false;
        found = QByteArray(reinterpret_cast<const char*>(back.data()),
                           std::min<qsizetype>(text.bytes.size(), kKeypadTextMaximum));
        same = found == text.bytes;
        if (same) return true;
    }
    return true;
}

// Nothing tells whether a keypad stored a text, so every text sent is
// selected and read back. One that differs is sent once more (a lost frame
// may have sent it elsewhere) and then reported.
bool verifyTexts(SectionRun& run, const QString& keypadName, int keypad,
                 const std::vector<SentText>& sent) {
    for (const SentText& text : sent) {
        QByteArray found;
        bool same = false;
        if (!holds(run, keypadName, keypad, text, found, same)) return false;
        if (!same) {
            if (!selectText(run, keypad, text.number) || !storeText(run, keypad, text.bytes) ||
                !holds(run, keypadName, keypad, text, found, same))
                return false;
        }
        if (!same) return keypadDiffers(run, keypadName, text.number, text.bytes, found);
        if (!run.proceed()) return false;
    }
    return true;
}

}  // namespace

bool ReadKeypadZoneNames(link::TComm& port, int keypad, config::Tag_GlobalBuffer& image,
                         link::LinkParams& params) {
    titleWithLcdCommand(params);
    SectionRun run(port, params);
    if (!run.begin(kZoneNamesMaximum, false)) return false;
    const QString name = keypadName(image, keypad);
    for (int i = kFirstZoneText; i <= kLastZoneText; ++i) {
        std::array<std::uint8_t, kKeypadTextMaximum> text{};
        if (!selectText(run, keypad, i) || !readText(run, name, keypad, text)) return false;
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
        std::vector<SentText> sent;
        for (int i = kFirstZoneText; i <= kLastZoneText; ++i) {
            if (!selectText(run, k, i)) return false;
            const QString& name =
                image.Zone[static_cast<std::size_t>(i - kFirstZoneText)].Descrizione;
            sent.push_back({i, EncodeWindows1252(name.leftJustified(kKeypadTextMaximum,
                                                                    QLatin1Char(' '), true))});
            if (!storeText(run, k, sent.back().bytes)) return false;
        }
        if (!verifyTexts(run, keypadName(image, k), k, sent)) return false;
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
        std::vector<SentText> sent;
        for (int n = 0; n < count; ++n) {
            if (!selectText(run, k, n)) return false;
            const KeypadLine line = ParseKeypadLine(lines[n]);
            if (line.comment) continue;
            const auto zone = ZoneOfKeypadLine(n);
            const QString text =
                zone ? image.Zone[static_cast<std::size_t>(*zone)].Descrizione : line.text;
            const int width = std::clamp(line.width, 0, kKeypadTextMaximum);
            if (AlignKeypadText(line.alignment, width, text).isEmpty()) continue;
            sent.push_back({n, EncodeWindows1252(KeypadFieldText(line.alignment, width, text))});
            if (!storeText(run, k, sent.back().bytes)) return false;
        }
        if (!verifyTexts(run, keypadName(image, k), k, sent)) return false;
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
