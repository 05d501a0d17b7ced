#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace talvo::paradox {

// What went wrong with which file. `file` is the path the caller gave (the
// .DB, or the .MB for a memo fault); `reason` says what is wrong with it.
struct ParadoxError {
    QString file;
    QString reason;

    [[nodiscard]] QString message() const { return file + QStringLiteral(": ") + reason; }
};

// A value or the error that prevented it; nothing is thrown.
template <class T>
class Result {
public:
    Result(T value) : state_(std::move(value)) {}             // NOLINT: implicit by design
    Result(ParadoxError error) : state_(std::move(error)) {}  // NOLINT: implicit by design

    [[nodiscard]] bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    [[nodiscard]] T& value() & { return std::get<T>(state_); }
    [[nodiscard]] const T& value() const& { return std::get<T>(state_); }
    [[nodiscard]] T&& value() && { return std::get<T>(std::move(state_)); }
    [[nodiscard]] const ParadoxError& error() const { return std::get<ParadoxError>(state_); }

    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

private:
    std::variant<T, ParadoxError> state_;
};

}  // namespace talvo::paradox
