#include "monitor/ui/logic/DescriptionLogic.h"

#include "monitor/ui/logic/SlotIndex.h"

#include "monitor/ui/logic/AlertContent.h"

namespace talvo::monitor {

namespace {

// The runs of rows after the zones: first row, size, item text.
struct Run {
    int first;
    int count;
    int text;
    const char* fallback;
};
constexpr Run kRuns[] = {
    {0, 24, 168, "Zone"},          {24, 2, 170, "Extinguishing"}, {26, 2, 171, "Expansion"},
    {28, 4, 169, "Power station"}, {32, 4, 173, "LCD keypad"},    {36, 4, 172, "Repeater"},
};

// The record's field behind a row.
template <typename Panel>
auto& Field(Panel& panel, int row) {
    if (row < 24) return panel.Zone[At(row)];
    if (row < 26) return panel.Estinzione[At(row - 24)];
    if (row < 28) return panel.Espansione[At(row - 26)];
    if (row < 32) return panel.PowerSupply[At(row - 28)];
    if (row < 36) return panel.LCD[At(row - 32)];
    return panel.Repeater[At(row - 36)];
}

}  // namespace

Descriptions DescriptionsOf(const MonitoredPanel& panel) {
    Descriptions descriptions;
    for (int row = 0; row < kDescriptionRows; ++row) descriptions[At(row)] = Field(panel, row);
    return descriptions;
}

void StoreDescriptions(MonitoredPanel& panel, const Descriptions& descriptions) {
    for (int row = 0; row < kDescriptionRows; ++row) Field(panel, row) = descriptions[At(row)];
}

QString DescriptionRowName(const MonitorTexts& texts, int row) {
    for (const Run& run : kRuns) {
        if (row < run.first || row >= run.first + run.count) continue;
        return texts.text(run.text, QString::fromLatin1(run.fallback)) + QStringLiteral("  ") +
               QString::number(row - run.first + 1);
    }
    return {};
}

DescriptionImport ParseDescriptionFile(const QStringList& lines) {
    DescriptionImport import;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.trimmed().isEmpty()) continue;
        bool number = false;
        const int row = line.left(16).trimmed().toInt(&number);
        if (!number || row < 0 || row >= kDescriptionRows) {
            import.badLines.push_back(static_cast<int>(i + 1));
            continue;
        }
        import.rows.emplace_back(row, line.mid(16, 32).trimmed());
    }
    return import;
}

void StoreProcedure(QStringList& procedures, const QString& key, const QStringList& lines) {
    RemoveProcedureBlocks(procedures, key);
    procedures.append(ProcedureStartLine(key));
    procedures.append(lines);
    procedures.append(ProcedureEndLine(key));
}

}  // namespace talvo::monitor
