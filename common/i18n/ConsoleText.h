#pragma once

namespace talvo::i18n {

// Numbers of the texts in the console's language file (<language>.ln5), the
// one place each is written down. The console, talvo-cli and the transfer
// layer they share word their messages from that file. Unscoped, so a number
// goes straight to LanguageTable::lookupText and to text lookups taking int.
// talvo-cli's own messages are its CliText; the default names of a reset are
// config::DefaultNameText.
enum ConsoleText : int {
    // Menus and commands of the main window
    kFileMenuText = 10000,
    kProgrammingMenuText = 10001,
    kSettingsMenuText = 10002,
    kLayoutMenuText = 10003,
    kNewCustomerText = 10010,
    kSaveConfigurationText = 10011,
    kPrintText = 10012,
    kExitText = 10013,
    kReadText = 10014,
    kSendText = 10015,
    kSerialPortText = 10016,
    kLanguagesText = 10017,
    kPrintSetupText = 10018,
    kPanelText = 10019,
    kCustomerOkText = 10020,
    kCustomerCancelText = 10021,
    kNameColumnText = 10022,
    kCodeColumnText = 10023,
    kDeleteCustomerText = 10024,
    kPagesText = 10025,
    kCustomersText = 10026,
    kOkText = 10028,
    kCancelText = 10029,
    kSelectText = 10041,
    kLcdStringsText = 10480,
    kHelpText = 10487,
    kHelpCommandText = 10488,
    kHelpOpenFailedText = 10489,

    // The page tree: node i is titled kFirstNodeTitleText + i
    kFirstNodeTitleText = 10099,
    kPanelNodeText = 10100,
    kExpansionsTitleText = 10101,
    kModulesTitleText = 10102,
    kPowerStationsTitleText = 10103,
    kRemoteDevicesTitleText = 10104,
    kZonesTitleText = 10105,
    kOutputsTitleText = 10106,
    kPanelSettingsTitleText = 10107,
    kEventLogTitleText = 10108,
    kFoldedHeaderText = 10200,

    // Questions and the link's failures
    kAskSaveChangesText = 10204,
    kPortUnavailableText = 10205,
    kReadFailedText = 10209,
    kWriteFailedText = 10210,
    kBlockFailedText = 10211,
    kUnsupportedReleaseText = 10212,
    kModelDiffersText = 10213,
    kAskDeleteCustomerText = 10214,
    kDeviceSilentText = 10215,
    kLineNotQuietText = 10216,
    kTooManyLinesText = 10217,
    kPanelBusyText = 10230,
    kValueDoesNotFitWireText = 10953,

    // The customer form, the serial port and panel type dialogs
    kCustomerCaptionText = 10300,
    kCustomerNameText = 10301,
    kAddressText = 10302,
    kTownText = 10303,
    kTelephoneText = 10304,
    kInstallationText = 10305,
    kCustomerCodeText = 10306,
    kLastChangeText = 10307,
    kNoteText = 10308,
    kPanelTypeText = 10309,
    kFirmwareText = 10310,
    kFreeCodeText = 10311,
    kSerialCaptionText = 10312,
    kPanelCaptionText = 10313,
    kFirmwareReleaseText = 10314,

    // The zones page
    kZoneColumnText = 10030,
    kZoneNameColumnText = 10039,
    kPreAlarmText = 10401,
    kInvestigationText = 10402,
    kTimesGroupText = 10403,
    kOptionsGroupText = 10404,
    kAlarmVerificationText = 10405,
    kDetectionZoneText = 10406,
    kSilenceableOutputText = 10407,
    kPreAlarmOutputText = 10408,
    kNacOutputsText = 10409,
    kDoubleOutputGasText = 10410,
    kMixedCallPointsText = 10411,
    kThresholdsGroupText = 10412,
    kOpenStandbyText = 10413,
    kStandbyAlarmText = 10414,
    kAlarmShortText = 10415,
    kAlarmCallPointText = 10416,
    kBoardColumnText = 10465,
    kMissingExpansionText = 10466,
    kPanelBoardText = 10467,
    kGasOpenStandbyText = 10468,
    kGasStandbyAlarmText = 10469,
    kGasAlarmFaultText = 10470,
    kGasFaultShortText = 10471,
    kGasDetectorZoneText = 10472,
    kUnlockWarningFirstText = 10497,  // the warning's lines, 10497-10501
    kUnlockWarningLastText = 10501,
    kOutputPassThroughText = 10503,
    kBadThresholdText = 10504,
    kUnlockText = 10505,
    kWizardText = 10225,

    // Start-up, progress window and splash
    kStartupReportText = 10950,
    kStopText = 10970,
    kSplashReleaseText = 10971,
    kSplashMakerText = 10972,
    kSplashLinkText = 10973,

    // A new installation in the user's data home
    kCreateInstallationText = 11100,
    kInstallationFailedText = 11101,
    kUpdaterExitText = 11102,
    kUpdaterStartText = 11103,

    // The machine's serial ports in the port dialog
    kMachinePortsText = 11110,
    kPortColumnText = 11111,
    kAdapterColumnText = 11112,
    kUsbIdColumnText = 11113,
    kSerialNumberColumnText = 11114,
    kPathColumnText = 11115,
    kNoAccessGroupText = 11116,
    kNoAccessText = 11117,
    kOnBoardPortText = 11118,
    kNoPortsFoundText = 11119,
};

}  // namespace talvo::i18n
