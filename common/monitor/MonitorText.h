#pragma once

namespace talvo::monitor {

// Numbers of the monitor's window texts in its language file (<language>.ln6),
// the one place each is written down. Unscoped, so a number goes straight to
// MonitorTexts::text and LanguageTable::lookupText, which take int. The
// texts of the engine's notices keep their own small groups beside the code
// that raises them (poll_text, notice_text, archive_text, alert_text), as do
// the log windows' (log_text), the alert's (alert_ui_text) and the mail
// dialog's (mail_text).
enum MonitorText : int {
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

}  // namespace talvo::monitor
