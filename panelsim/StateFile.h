#pragma once

#include "panelsim/PanelState.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace talvo::panelsim {

// The panel's state as JSON: model, release, clock offset, configuration
// memory (0x0000-0x00D3, hex), mailbox, readings, devices with keypad texts,
// and the events oldest first. docs/panelsim.md describes the fields.
[[nodiscard]] QJsonObject StateToJson(const PanelState& state);
// Missing fields keep the values of `base`.
[[nodiscard]] std::optional<PanelState> StateFromJson(const QJsonObject& json, PanelState base,
                                                      QString* error);

[[nodiscard]] std::optional<PanelState> LoadStateFile(const QString& path, PanelState base,
                                                      QString* error);
bool SaveStateFile(const QString& path, const PanelState& state, QString* error);

}  // namespace talvo::panelsim
