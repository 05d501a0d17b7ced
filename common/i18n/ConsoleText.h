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
    kLineNotQuietText = 10672,
    kTooManyLinesText = 10673,  // %1 the number of keypad texts
    kPanelBusyText = 10674,
    kKeypadDiffersText = 10231,
    kValueDoesNotFitWireText = 10984,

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

    // The event log page (the line number column is kZoneColumnText)
    kDateColumnText = 10032,
    kTimeColumnText = 10033,
    kEventColumnText = 10034,
    kLoadFromDatabaseText = 10481,
    kDeleteEventsCaptionText = 10482,
    kFromDateText = 10483,
    kToDateText = 10484,
    kEventsDeletedText = 10485,
    kFirstPanelEventText = 10900,  // + the event's code, 0-73
    kPrintDateRangeText = 10633,

    // The maintenance registers (line number, date and first text column
    // headings: kZoneColumnText, kDateColumnText, kZoneNameColumnText)
    kInspectionsTitleText = 10110,
    kOccasionalTitleText = 10111,
    kInspectionNotesText = 10491,
    kInspectionDeficienciesText = 10492,
    kInterventionFaultText = 10493,
    kInterventionReplacedText = 10494,
    kInterventionOtherText = 10495,
    kRegisterLinesDeletedText = 10496,
    kRegisterNotADateText = 10630,     // %1 line, %2 the text typed
    kRegisterTextTooLongText = 10631,  // %1 line, %2 the limit
    kRegisterSaveBeforeDeleteText = 10632,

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
    kAskSendKeypadNamesText = 10523,

    // Threshold wizard
    kWizardOpenLineText = 10216,
    kWizardStandbyText = 10217,
    kWizardAlarmText = 10218,
    kWizardCallPointText = 10219,
    kWizardStatusText = 10221,
    kReadingTakenText = 10222,
    kReadingFailedText = 10223,
    kWizardCaptionText = 10224,
    kWizardIntroText = 10226,
    kWizardStartText = 10227,
    kWizardAgainText = 10228,
    kWizardSupplyText = 10524,
    kSetThresholdsText = 10476,
    kNoZoneReadingText = 10486,

    // LCD keypad texts
    kKeypadChoiceCaptionText = 10477,
    kAskSendKeypadTextsText = 10230,
    kKeypadFileMissingText = 10490,

    // Outputs page
    kNac1PatternGroupText = 10417,
    kNac2PatternGroupText = 10418,
    kRelayPatternGroupText = 10419,
    kNonSilenceableGroupText = 10420,  // also the relay's box
    kPgmGroupText = 10421,
    kPreAlarmPatternText = 10422,
    kAlarmPatternText = 10423,
    kNac1OutputText = 10426,
    kNac2OutputText = 10427,
    kFaultOutputText = 10428,
    kPgmAlarmText = 10429,
    kTelecomGroupText = 10430,
    kTelecomDelayText = 10431,
    kPgmPreAlarmText = 10432,
    kPgmFaultText = 10433,
    kPgmResetText = 10434,
    kPgmDisableText = 10435,
    kPgmTestText = 10436,
    kPgmDoubleText = 10437,
    kNac2PgmText = 10502,

    // Extinguishing page
    kNoTimeLimitText = 10229,
    kModuleTimesGroupText = 10449,
    kActivationModeGroupText = 10453,
    kManualExtinguishingGroupText = 10454,
    kInhibitGroupText = 10455,
    kPressureSwitchGroupText = 10456,
    kStyleBText = 10457,
    kClosedAtRestText = 10458,
    kPressureConfirmText = 10459,
    kPreExtinguishingText = 10460,
    kValveTimeText = 10461,
    kModeOrText = 10462,
    kModeAndText = 10463,
    kModeAllText = 10464,
    kManualPreExtinguishingText = 10977,
    kManualPreExtinguishingTimeText = 10978,
    kResetInhibitText = 10979,

    // Panel settings page
    kDayNightGroupText = 10438,
    kResetGroupText = 10439,
    kUserCodeGroupText = 10440,
    kPanelClockGroupText = 10441,
    kAlarmWindowGroupText = 10442,
    kAutomaticText = 10443,
    kNightToDayText = 10444,
    kDayToNightText = 10445,
    kResetOffText = 10446,
    kResetSettleText = 10447,
    kSilenceTimeoutGroupText = 10448,
    kWarningDelayGroupText = 10473,
    kEndCodeGroupText = 10980,
    kBadSwitchTimeText = 10506,
    kComputerClockText = 10507,
    kComputerClockEarlierText = 10508,
    // Printouts: headings and fixed words of the configuration tables
    kFittedText = 10040,
    kYesText = 10613,
    kNoText = 10614,

    // Print settings and the print preview
    kPrintSetupCaptionText = 10479,
    kPictureButtonText = 10315,
    kFourthLineText = 10316,
    kBitmapFilterText = 10616,
    kPreviewCaptionText = 10600,
    kFirstPageText = 10601,
    kPreviousPageText = 10602,
    kNextPageText = 10603,
    kLastPageText = 10604,
    kZoomInText = 10605,
    kZoomOutText = 10606,
    kPageOfText = 10607,
    kPrintButtonText = 10608,
    kExportPdfText = 10609,
    kCloseText = 10610,
    kPdfFilterText = 10611,
    kPdfWriteFailedText = 10612,
    kPrintFailedText = 10617,
    kPrintedOnText = 10615,

    // Start-up, progress window and splash
    kStartupReportText = 10981,
    kStopText = 10985,
    kSplashReleaseText = 10986,
    kSplashMakerText = 10987,
    kSplashLinkText = 10988,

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

    // The comparison with the panel: its window and the fields' names
    kCompareCommandText = 11120,
    kCompareFieldColumnText = 11121,
    kComparePanelColumnText = 11122,
    kCompareStoredColumnText = 11123,
    kSendChangedText = 11124,
    kTakePanelValuesText = 11125,
    kConfigurationMatchesText = 11126,
    kOnText = 11127,
    kOffText = 11128,
    kFittedValueText = 11129,
    kNotFittedText = 11130,
    kNoAutomaticSwitchText = 11131,
    kBoardZonesText = 11132,  // "Zones %1 to %2"
    kCompareSectionColumnText = 11133,
    kDifferencesFoundText = 11134,  // "%1 fields differ in: %2"
    kCompareReadFailedText = 11136,
    kFittedFieldText = 11140,
    kNac1PreAlarmPatternText = 11141,
    kNac2PreAlarmPatternText = 11142,
    kNac1AlarmPatternText = 11143,
    kNac2AlarmPatternText = 11144,
    kRelayPatternText = 11145,
    kTelecomDelayFieldText = 11146,
    kPgmFunctionsText = 11147,
    kNotSilenceableOutputsText = 11148,
    kSilenceTimeoutFieldText = 11150,
    kAlarmWindowFieldText = 11151,
    kResetOffTimeFieldText = 11152,
    kResetSettleTimeFieldText = 11153,
    kNightToDayFieldText = 11154,
    kDayToNightFieldText = 11155,
    kUserCodeFieldText = 11156,
    kWarningDelayFieldText = 11157,
    kEndCodeFieldText = 11158,
    kValveTimeFieldText = 11160,
    kPreExtinguishingFieldText = 11161,
    kStartZonesAText = 11162,  // the four groups of eight starting zones, 11162-11165
    kStartZonesDText = 11165,
    kOptionsAFieldText = 11166,
    kOptionsBFieldText = 11167,
    kResetInhibitFieldText = 11168,
    kManualPreExtinguishingFieldText = 11169,

    // Leaving unsaved work, deletes and saves that give their count, the
    // word each operation ends with, the log and register tool-bars
    kAskSavePageText = 10640,
    kDeleteFromAfterToText = 10641,
    kAskDeleteEventsText = 10642,     // %1 count, %2 from, %3 to
    kEventsDeletedCountText = 10643,  // %1 count
    kNoEventsInRangeText = 10644,
    kAskDeleteRegisterText = 10645,     // %1 count, %2 from, %3 to
    kRegisterDeletedCountText = 10646,  // %1 count
    kNoRegisterLinesInRangeText = 10647,
    kNotADateInBoxText = 10648,     // %1 the box, %2 the text, %3 the form
    kEventsSavedCountText = 10649,  // %1 added, %2 already stored
    kNothingNewToStoreText = 10650,
    kRegisterSavedCountText = 10651,  // %1 count
    kSaveLinesText = 10652,
    kDeleteLinesText = 10653,
    kPrintLinesText = 10654,
    kDeleteInspectionsCaptionText = 10655,
    kDeleteOccasionalCaptionText = 10656,
    kNumberColumnText = 10657,
    kDescriptionColumnText = 10658,
    kReadDoneText = 10659,  // %1 what was read
    kSendDoneText = 10660,  // %1 what was sent
    kSendChangedDoneText = 10661,
    kKeypadTextsDoneText = 10662,
    kPrintSetupSavedText = 10663,
    kPrintoutShownText = 10664,    // %1 the number of pages
    kEventsReadCountText = 10665,  // %1 count
    kFieldLimitText = 10666,       // %1 the limit
    kWizardReadingsEqualText = 10667,
    kAskSaveCustomerFormText = 10668,
    kPanelBusyWaitText = 10669,
    kOperationFailedText = 10670,  // %1 what was not done
    kRegisterNoCustomerText = 10671,

    // Texts that once shared a number with another text
    kKeypadChoiceQuestionText = 10675,
    kInputsColumnText = 10676,

    // Why the help document did not open (after kHelpOpenFailedText and the file)
    kHelpMissingText = 10677,
    kHelpNoViewerText = 10678,
    kHelpNotStartedText = 10679,

    // The customer form
    kEmptyCustomerNameText = 10680,
    kNoFreeCodeText = 10681,

    // After kModelDiffersText: %1 the panel's model, %2 the configuration's
    kModelsComparedText = 10682,

    // A port on a serial device server: the serial-port dialog's group, its
    // Test button and what the test found (%1 why not); the port lists'
    // kinds of connection
    kNetworkPortText = 10740,
    kNetworkTestText = 10741,
    kNetworkLineAcceptedText = 10742,
    kNetworkRawConnectedText = 10743,
    kNetworkNotConnectedText = 10744,
    kNotANetworkAddressText = 10745,
    kRfc2217PortText = 10746,
    kRawTcpPortText = 10747,
    kNetworkTestingText = 10748,  // said while Test waits for the connection
};

}  // namespace talvo::i18n
