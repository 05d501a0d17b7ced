#pragma once

namespace talvo::monitor::mail_text {

// The numbers of the mail texts in the .ln6 files.
inline constexpr int kDialogTitle = 6601;  // "Mail server"; the menu entry adds "..."
inline constexpr int kServer = 6602;
inline constexpr int kPort = 6603;
inline constexpr int kSecurity = 6604;
inline constexpr int kSecurityNone = 6605;
inline constexpr int kSecurityStartTls = 6606;
inline constexpr int kSecurityTls = 6607;
inline constexpr int kUser = 6608;
inline constexpr int kPassword = 6609;
inline constexpr int kSendTest = 6610;
inline constexpr int kNoSecretStore = 6611;
inline constexpr int kNotSent = 6612;  // %1 address, %2 why
inline constexpr int kSentTo = 6613;   // %1 address
inline constexpr int kNoDestination = 6614;
inline constexpr int kBadAddress = 6615;
inline constexpr int kStoreFailed = 6616;  // %1 the store's reason
inline constexpr int kTestSubject = 6617;
inline constexpr int kTestBody = 6618;
inline constexpr int kPasswordInClear = 6619;
inline constexpr int kCaFile = 6620;
inline constexpr int kBadServer = 6621;
inline constexpr int kBadPort = 6622;
inline constexpr int kLineBreak = 6623;
inline constexpr int kSending = 6624;
inline constexpr int kSenderName = 6625;
inline constexpr int kMenuEntry = 6626;
inline constexpr int kPasswordKept = 6627;
inline constexpr int kStoreUnreadable = 6628;  // %1 the store's reason
inline constexpr int kSettingsSaved = 6641;
inline constexpr int kSettingsNotSaved = 6642;  // %1 why
inline constexpr int kNoAnswerTo = 6643;        // %1 the command, %2 seconds
inline constexpr int kNoAnswer = 6644;          // %1 seconds

}  // namespace talvo::monitor::mail_text
