#pragma once

// Numbers of the language texts the console's windows show beyond those of
// the menus and the tree.
namespace talvo::uitext {

inline constexpr int kOk = 10028;
inline constexpr int kCancel = 10029;
inline constexpr int kStop = 10970;
inline constexpr int kSplashRelease = 10971;
inline constexpr int kSplashMaker = 10972;
inline constexpr int kSplashLink = 10973;

}  // namespace talvo::uitext
