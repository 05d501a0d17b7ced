#pragma once

namespace talvo::monitor {

// Numbers of the monitor's texts in its language file (<language>.ln6), the
// one place each is written down. The windows' and the start-up's are the
// enum below; unscoped, so a number goes straight to MonitorTexts::text and
// LanguageTable::lookupText, which take int. The groups after it are named
// for the code that shows them (poll_text, log_text, mail_text, ...) and take
// the enum's name where the two share a number.
enum MonitorText : int {
    // The mimic's front LEDs: the state and fault columns
    kAlarmLedText = 100,
    kPreAlarmLedText = 101,
    kTestLedText = 102,
    kDisabledLedText = 103,
    kWarningDeviceLedText = 104,
    kMainsLedText = 105,
    kFaultLedText = 106,
    kLogicUnitLedText = 107,
    kSupply24VLedText = 108,
    kBatteryLedText = 109,
    kEarthLedText = 110,
    kDeviceLedText = 111,
    kMainsFaultLedText = 112,

    // The mimic's front: keys, link states and the extinguishing rows
    kSilenceKeyText = 113,
    kNightModeKeyText = 114,
    kAcknowledgeKeyText = 115,
    kNacOffKeyText = 116,
    kResetKeyText = 117,
    kWarningDevicesOffKeyText = 118,
    kPollingText = 119,
    kNoLinkText = 120,
    kLinkText = 121,
    kZonesText = 122,
    kStationMainsText = 126,  // 126..133: a power station's LEDs
    kStationLowText = 127,
    kStationBatteryText = 128,
    kStationOutputText = 129,
    kStationChargerText = 130,
    kStationSwitchText = 131,
    kStationOutput1Text = 132,
    kStationOutput2Text = 133,
    kDisabledRowText = 134,
    kActiveRowText = 135,
    kFaultRowText = 136,
    kFirstExtinguishingColumnText = 137,  // 137..140: valve, pre-ext., manual, inhibit
    kFirstOutputModeText = 141,           // 141..143: outputs, manual, automatic
    kPanelText = 144,
    kLogMenuText = 152,
    kCloseText = 154,
    kShowText = 155,
    kMapsButtonText = 156,
    kItemColumnText = 157,
    kDescriptionColumnText = 158,
    kSettingsText = 159,
    kStartUpText = 160,
    kAutoStartText = 161,
    kPortsText = 162,
    kNoPortText = 163,
    kMonitorText = 164,
    kExitText = 165,
    kDescriptionsTabText = 174,
    kReadEventLogText = 175,
    kLanguageMenuText = 179,
    kArchiveMenuText = 180,
    kMapsMenuText = 181,
    kSiteMapsText = 182,
    kSaveText = 183,
    kProceduresTabText = 184,
    kImportText = 185,
    kPanelDescriptionsText = 186,
    kPanelClockText = 187,
    kPanelsText = 189,
    kNoTimeText = 190,
    kEventText = 191,
    kArchiveInBackgroundText = 194,
    kSendMailText = 195,
    kSenderAddressText = 196,
    kRecipientsText = 197,
    kDefaultNamesText = 200,
    kReadingEventLogText = 201,
    kEvacuateQuestionText = 202,
    kProcedureText = 204,
    kSendByMailToText = 205,
    kTestKeyText = 206,
    kSpareKeyText = 207,
    kPrintSettingsText = 1000,

    // The site map
    kAddPictureText = 1100,
    kRemovePictureText = 1101,
    kPictureNotLoadedText = 1102,

    // Start-up and the command line's help
    kLoadingText = 6105,
    kUsageText = 6106,  // %1 program name
    kFolderOptionText = 6107,
    kScreenshotsOptionText = 6108,
    kVersionOptionText = 6109,
    kHelpOptionText = 6110,

    // The mimic's later texts
    kEvacuateKeyText = 6301,
    kEvacuatePanelQuestionText = 6302,  // %1 panel name
    kDisableZoneQuestionText = 6303,    // %1 zone, %2 description, %3 panel name
    kFileMenuText = 6304,
    kHelpMenuText = 6305,
    kAboutText = 6306,
    kAboutOkText = 6307,

    // The site map's messages
    kPicturePathTooLongText = 6501,  // %1 path
    kEightPicturesText = 6502,
    kRemovePictureQuestionText = 6503,  // %1 picture
    kPicturePathCharactersText = 6504,  // %1 path

    // The settings window and the description editor
    kNothingAppliedText = 6701,
    kBadLevel2CodeText = 6702,  // %1 panel
    kPortUsedText = 6703,       // %1 panel, %2 the other panel
    kNameTooLongText = 6704,    // %1 panel
    kDefaultNamesQuestionText = 6705,
    kAutostartNotChangedText = 6706,  // %1 reason
    kMailServerMenuText = 6707,
    kPortTakenText = 6708,  // %1 port, %2 panel, %3 the panel left without
    kOkText = 6709,
    kCancelText = 6710,
    kLinesNotImportedText = 6711,   // %1 file, %2 lines
    kFileUnreadableText = 6712,     // %1 file, %2 reason
    kLanguageNotLoadedText = 6713,  // %1 chosen, %2 kept, %3 reason
    kNameColumnText = 6714,
    kLevel2CodeColumnText = 6715,
    kPortColumnText = 6716,
    kObjectDescriptionsText = 6717,
    kDiscardSettingsQuestionText = 6718,
};

// The start-up's notices about damaged or refused state files.
namespace notice_text {
inline constexpr int kMailInfoDamaged = 6101;         // %1: where the damaged file was kept
inline constexpr int kMapInfoDamaged = 6102;          // %1: where the damaged file was kept
inline constexpr int kLanguageNotAName = 6103;        // %1: the refused value
inline constexpr int kLanguageFileUnreadable = 6104;  // %1: the reason
}  // namespace notice_text

// The poller's notices.
namespace poll_text {
inline constexpr int kCodeMismatch = 178;       // the level-2 code differs: command not sent
inline constexpr int kNoReply = 6201;           // no reply from the panel
inline constexpr int kUnplugged = 6202;         // the adapter is gone
inline constexpr int kPortBusy = 6203;          // another program holds the port
inline constexpr int kNoPermission = 6204;      // the user may not open the port
inline constexpr int kCannotOpen = 6205;        // any other failure to open
inline constexpr int kAnswering = 6206;         // the panel answers again
inline constexpr int kCommandsReplaced = 6207;  // keys for another panel replaced these
inline constexpr int kCommandsFailed = 6208;    // the command sequence failed
inline constexpr int kLogNotServed = 6209;      // the panel does not hand out its records
inline constexpr int kFirstAnswer = 6210;       // the panel answers for the first time
inline constexpr int kNoRs485Mode = 6211;       // RS-485 mode asked for, the adapter has none
}  // namespace poll_text

// The archive writer's notices.
namespace archive_text {
// A record could not be written (or the archive not read): detail, the
// system's reason with the file.
inline constexpr int kWriteFailed = 6212;
// The archive holds records of the panel dated later than now: detail, the
// latest of them ("dd/mm/yyyy hh.mm").
inline constexpr int kFutureRecords = 6213;
}  // namespace archive_text

// The alert events' names.
namespace alert_text {
inline constexpr int kZoneAlarm = 3000;
inline constexpr int kZonePreAlarm = 3057;
inline constexpr int kZoneFault = 188;
}  // namespace alert_text

// The alerts, the tray and the notices window.
namespace alert_ui_text {
inline constexpr int kAlarm = 6801;
inline constexpr int kPreAlarm = 6802;
inline constexpr int kExtinguishing = 6803;
inline constexpr int kFault = 6804;
inline constexpr int kLinkLost = 6805;
inline constexpr int kOther = 6806;
inline constexpr int kNoReply = 6807;
inline constexpr int kUnplugged = 6808;
inline constexpr int kPortBusy = 6809;
inline constexpr int kNoPermission = 6810;
inline constexpr int kCannotOpen = 6811;
inline constexpr int kNoRs485Mode = 6812;
inline constexpr int kLinkLostLine = 6813;    // %1 panel, %2 port, %3 what failed
inline constexpr int kAnswersAgain = 6814;    // %1 panel, %2 port
inline constexpr int kNoticesMenu = 6815;     // the tray's entry
inline constexpr int kNoticesTitle = 6816;    // the notices window
inline constexpr int kAllAtRest = 6817;       // the tooltip with no panel to name
inline constexpr int kSubject = 6818;         // %1 level, %2 panel, %3 event, %4 panel clock
inline constexpr int kSubjectNoClock = 6819;  // %1 level, %2 panel, %3 event
inline constexpr int kExitOnePanel = 6820;    // exit, one panel watched
inline constexpr int kExitPanels = 6821;      // exit, %1 panels watched
inline constexpr int kExitUnsaved = 6822;     // the settings changed: save, don't, cancel
inline constexpr int kPendingAlerts = 6823;   // the popup's list, %1 alerts
inline constexpr int kConditionLine = 6824;   // %1 panel, %2 its conditions
// A link lost on a serial device server: %1 its address; and any other link
// failure there: %1 the failure, %2 the address.
inline constexpr int kDeviceServerLost = 6840;
inline constexpr int kOnDeviceServer = 6841;
}  // namespace alert_ui_text

// The log viewer, the archive window, its printout and the print set-up.
namespace log_text {
inline constexpr int kReportTitle = 145;
inline constexpr int kPanelLabel = 146;
inline constexpr int kFromLabel = 147;
inline constexpr int kToLabel = 148;
inline constexpr int kCriteriaTitle = 149;
inline constexpr int kQuery = 150;
inline constexpr int kPrint = 151;
inline constexpr int kArchiveCaption = kLogMenuText;
inline constexpr int kAllPanels = 153;
inline constexpr int kClose = kCloseText;
inline constexpr int kDeleteAllQuestion = 198;
inline constexpr int kDelete = 199;
inline constexpr int kPrintSetup = kPrintSettingsText;
inline constexpr int kFirstHeaderLine = 1002;  // 1002..1005: name, address, telephone, mobile
inline constexpr int kChoosePicture = 1006;
inline constexpr int kViewerCaption = 2000;
inline constexpr int kFirstViewerHeading = 2001;  // 2001..2004: number, time, event, detail
inline constexpr int kArchiveRows = 2005;

inline constexpr int kReadEndedEarly = 6401;  // %1 events read
inline constexpr int kArchiveFailed = 6402;   // %1 reason
inline constexpr int kArchivedCount = 6403;   // %1 records appended
inline constexpr int kPreviewCaption = 6404;  // 6404..6416: the preview window
inline constexpr int kFirstPage = 6405;
inline constexpr int kPreviousPage = 6406;
inline constexpr int kNextPage = 6407;
inline constexpr int kLastPage = 6408;
inline constexpr int kZoomIn = 6409;
inline constexpr int kZoomOut = 6410;
inline constexpr int kPageOf = 6411;  // %1 page, %2 page count
inline constexpr int kPreviewPrint = 6412;
inline constexpr int kExportPdf = 6413;
inline constexpr int kPreviewClose = 6414;
inline constexpr int kPdfFilter = 6415;
inline constexpr int kPdfFailed = 6416;          // %1 path, %2 reason
inline constexpr int kArchiveUnreadable = 6417;  // %1 reason
inline constexpr int kDeleted = 6418;            // %1 removed, %2 kept
inline constexpr int kDeleteFailed = 6419;       // %1 reason
inline constexpr int kHeaderNotSaved = 6420;     // %1 reason
inline constexpr int kPictureNotLoaded = 6421;   // %1 path
inline constexpr int kRecordsFound = 6422;       // %1 records
inline constexpr int kOk = 6423;
inline constexpr int kCancel = 6424;
inline constexpr int kPrintedAt = 6425;  // %1 date and time
inline constexpr int kPrintFailed = 6426;
inline constexpr int kDeleteCountQuestion = 6427;  // %1 records to remove (count forms)
inline constexpr int kLogEmpty = 6428;             // a whole read that found no event
}  // namespace log_text

// The mail server dialog and the mails.
namespace mail_text {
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
}  // namespace mail_text

}  // namespace talvo::monitor
