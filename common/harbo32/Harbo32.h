#pragma once

#if defined(_WIN32)
#define HARBO32_API extern "C" __declspec(dllexport)
#define HARBO32_CALL __stdcall
#else
#define HARBO32_API extern "C" __attribute__((visibility("default")))
#define HARBO32_CALL
#endif

// The language chooser. `languageBuffer` holds the current language name,
// blank-padded, zero-terminated, and is at least kLanguageBufferSize bytes
// long; on return it holds the chosen name, or the one passed in when the
// user chose nothing. `iniName` names the caller's settings file and is not
// needed by this chooser; `caption` titles the window. Modal: returns when
// the window closes.
HARBO32_API void HARBO32_CALL DoSceltaLingua(const char* iniName, char* languageBuffer,
                                             const char* caption);

// 255 characters and the terminating zero.
inline constexpr int kLanguageBufferSize = 256;
