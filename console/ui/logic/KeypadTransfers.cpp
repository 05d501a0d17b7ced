#include "console/ui/logic/KeypadTransfers.h"

#include "common/helpers/MessageBox.h"
#include "common/helpers/TextHelpers.h"
#include "common/panel/PanelModel.h"
#include "common/platform/NativePath.h"
#include "common/transfer/operations/PanelOperations.h"

#include <QDir>

#include <utility>

namespace talvo::console {

namespace {

constexpr auto kKeypadFileExtension = ".lcd5";

bool KeypadsFitted(const link::LinkParams& params) {
    return params.TipoCentrale == panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
}

}  // namespace

std::optional<int> FirstFittedKeypad(const config::Tag_Lcds& keypads) {
    for (std::size_t k = 0; k < keypads.size(); ++k)
        if (keypads.at(k).Presente != 0) return static_cast<int>(k);
    return std::nullopt;
}

transfer::PanelStep ReadKeypadNamesStep(KeypadChooser choose) {
    return [choose = std::move(choose)](link::TComm& port, config::Tag_GlobalBuffer& image,
                                        link::LinkParams& params) {
        // The model is the panel's, as its identity check just gave it.
        if (!KeypadsFitted(params) || !choose) return true;
        const std::optional<int> keypad = choose(image);
        if (!keypad) return true;
        return transfer::ReadKeypadZoneNames(port, *keypad, image, params);
    };
}

transfer::PanelStep SendKeypadNamesStep(std::function<bool()> confirm) {
    return [confirm = std::move(confirm)](link::TComm& port, config::Tag_GlobalBuffer& image,
                                          link::LinkParams& params) {
        if (!KeypadsFitted(params) || !confirm || !confirm()) return true;
        return transfer::SendKeypadZoneNames(port, image, params);
    };
}

transfer::PanelStep ReadKeypadStep(int keypad) {
    return [keypad](link::TComm& port, config::Tag_GlobalBuffer& image, link::LinkParams& params) {
        return transfer::ReadKeypadZoneNames(port, keypad, image, params);
    };
}

QStringList KeypadLanguages(const QString& languageFolder) {
    const QDir root(NativePath(languageFolder));
    QStringList names;
    for (const QString& folder :
         root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        const QStringList files = QDir(root.filePath(folder)).entryList(QDir::Files);
        const bool holdsFile = std::any_of(files.begin(), files.end(), [&](const QString& file) {
            return file.startsWith(folder, Qt::CaseInsensitive) &&
                   file.endsWith(QLatin1String(kKeypadFileExtension), Qt::CaseInsensitive);
        });
        if (holdsFile) names.append(folder.toUpper());
    }
    return names;
}

QString KeypadLanguageFile(const QString& languageFolder, const QString& language) {
    return JoinPath(JoinPath(languageFolder, language),
                    language + QLatin1String(kKeypadFileExtension));
}

transfer::PanelStep SendKeypadLanguageStep(QString fileName, Dialogs& dialogs,
                                           QString missingText) {
    return [fileName = std::move(fileName), &dialogs, missingText = std::move(missingText)](
               link::TComm& port, config::Tag_GlobalBuffer& image, link::LinkParams& params) {
        if (!FileExists(fileName)) {
            ShowMessageBox(dialogs, missingText, MessageKind::Warning);
            return false;
        }
        return transfer::SendKeypadLanguage(port, NativePath(fileName), image, params);
    };
}

}  // namespace talvo::console
