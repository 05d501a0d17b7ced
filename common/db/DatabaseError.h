#pragma once

#include <QString>

#include <stdexcept>

namespace talvo::db {

// A failure of the table store or of a statement. The text is what the
// programs show in their message boxes.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& text)
        : std::runtime_error(text.toStdString()), text_(text) {}
    [[nodiscard]] const QString& text() const { return text_; }

private:
    QString text_;
};

}  // namespace talvo::db
