#include "common/transfer/LinkFailureText.h"

#include "common/i18n/ConsoleText.h"
namespace talvo::transfer {
namespace {}  // namespace

QString LinkFailureText(const link::LinkFailure& failure, const std::function<QString(int)>& text) {
    using Kind = link::LinkFailure::Kind;
    switch (failure.kind) {
        case Kind::ReadFailed:
        case Kind::WriteFailed:
            return text(failure.kind == Kind::ReadFailed ? i18n::kReadFailedText
                                                         : i18n::kWriteFailedText) +
                   QLatin1Char(' ') + text(i18n::kBlockFailedText) +
                   QStringLiteral(": [$%1]")
                       .arg(failure.address, 4, 16, QLatin1Char('0'))
                       .toUpper();
        case Kind::PortUnavailable:
            return text(i18n::kPortUnavailableText);
        case Kind::UnsupportedRelease:
            return text(i18n::kUnsupportedReleaseText);
        case Kind::ModelDiffers:
            return text(i18n::kModelDiffersText);
    }
    return {};
}

std::function<QString(const link::LinkFailure&)> LinkFailureWording(
    std::function<QString(int)> text) {
    return [text = std::move(text)](const link::LinkFailure& failure) {
        return text ? LinkFailureText(failure, text) : QString();
    };
}

}  // namespace talvo::transfer
