#include "common/transfer/LinkFailureText.h"

namespace talvo::transfer {
namespace {

constexpr int kPortUnavailableText = 10205;
constexpr int kReadFailedText = 10209;
constexpr int kWriteFailedText = 10210;
constexpr int kBlockFailedText = 10211;
constexpr int kUnsupportedReleaseText = 10212;
constexpr int kModelDiffersText = 10213;

}  // namespace

QString LinkFailureText(const link::LinkFailure& failure, const std::function<QString(int)>& text) {
    using Kind = link::LinkFailure::Kind;
    switch (failure.kind) {
        case Kind::ReadFailed:
        case Kind::WriteFailed:
            return text(failure.kind == Kind::ReadFailed ? kReadFailedText : kWriteFailedText) +
                   QLatin1Char(' ') + text(kBlockFailedText) +
                   QStringLiteral(": [$%1]")
                       .arg(failure.address, 4, 16, QLatin1Char('0'))
                       .toUpper();
        case Kind::PortUnavailable:
            return text(kPortUnavailableText);
        case Kind::UnsupportedRelease:
            return text(kUnsupportedReleaseText);
        case Kind::ModelDiffers:
            return text(kModelDiffersText);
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
