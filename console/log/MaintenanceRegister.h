#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace talvo::console {

// The two registers a customer keeps: inspections and occasional
// interventions. They differ only in their table, the names of their three
// text columns and their texts.
enum class RegisterKind { Inspections, Occasional };

inline constexpr int kRegisterTextCount = 3;
// The tables' text fields hold 255 characters; a longer text is refused,
// never cut.
inline constexpr int kRegisterTextLimit = 255;

using RegisterTexts = std::array<QString, kRegisterTextCount>;

struct RegisterLayout {
    QString table;                                    // file in the Talvo subfolder
    std::array<QString, kRegisterTextCount> columns;  // text columns, in grid order
    std::array<int, kRegisterTextCount> headings;     // their grid headings
    int title = 0;                                    // printout title
    int deleteCaption = 0;                            // caption of the delete dialog
};

[[nodiscard]] const RegisterLayout& LayoutOf(RegisterKind kind);

// One stored line: a real date and the three texts.
struct RegisterLine {
    QDate date;
    RegisterTexts texts;

    friend bool operator==(const RegisterLine&, const RegisterLine&) = default;
};

// One grid row as typed.
struct RegisterRow {
    QString date;
    RegisterTexts texts;

    friend bool operator==(const RegisterRow&, const RegisterRow&) = default;
};

// The date as the grid shows it: the locale's order, four-digit year.
[[nodiscard]] QString RegisterDateText(QDate date, const QLocale& locale = QLocale());
// A typed date in the locale's order with a four-digit year (day and month
// with one or two digits); none when the text is no date of the calendar.
[[nodiscard]] std::optional<QDate> RegisterDateOfText(const QString& text,
                                                      const QLocale& locale = QLocale());

[[nodiscard]] std::vector<RegisterRow> RegisterRowsOfLines(std::span<const RegisterLine> lines,
                                                           const QLocale& locale = QLocale());

// Why rows cannot be saved, naming the grid line (counted from 1).
struct RegisterRowFault {
    enum class Kind { NotADate, TextTooLong };
    Kind kind = Kind::NotADate;
    int line = 0;
    QString text;  // the date as typed, or the long text

    friend bool operator==(const RegisterRowFault&, const RegisterRowFault&) = default;
};

struct RegisterSave {
    std::vector<RegisterLine> lines;        // what is stored, in grid order
    std::optional<RegisterRowFault> fault;  // set: nothing may be stored
};

// What a save stores of the grid's rows: a row whose date is empty is
// dropped whatever its texts; the first row whose date is not a date or
// whose text is too long refuses the whole save.
[[nodiscard]] RegisterSave RegisterLinesOfRows(std::span<const RegisterRow> rows,
                                               const QLocale& locale = QLocale());

// A customer's register in its table (Ispezioni.DB or Occasionale.DB in the
// data folder's Talvo subfolder). Every statement binds its values; every
// method throws db::DatabaseError on failure.
class RegisterStore {
public:
    RegisterStore(QString dataPath, RegisterKind kind);

    // The customer's lines by date, equal dates in their saved order.
    [[nodiscard]] std::vector<RegisterLine> load(int serialCli) const;
    // Replaces the customer's lines by `lines`, numbered 1, 2, … in their
    // order, in one transaction: a failure leaves the stored lines as they were.
    void replace(int serialCli, std::span<const RegisterLine> lines);
    // How many of the customer's lines are dated `from` to `to`.
    [[nodiscard]] int countDays(int serialCli, QDate from, QDate to) const;
    // Removes the customer's lines dated `from` to `to`; returns how many.
    int removeDays(int serialCli, QDate from, QDate to);

private:
    QString folder_;
    RegisterKind kind_;
};

}  // namespace talvo::console
