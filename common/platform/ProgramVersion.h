#pragma once

#include <QString>

namespace talvo {

// The suite's version, the same for every program of one build.
[[nodiscard]] QString SuiteVersion();

// True when the arguments ask only for the version ("--version"): the
// program prints "<program> <version>" and ends without opening a window, so
// it runs where no display is (package checks, scripts).
[[nodiscard]] bool AsksForVersion(int argc, const char* const* argv);
void PrintVersion(const char* program);

}  // namespace talvo
