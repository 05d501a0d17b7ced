#include "common/i18n/ConsoleText.h"
#include "common/i18n/LanguageTable.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <set>

namespace talvo::i18n {
namespace {

struct NamedText {
    int number;
    const char* english;
};

// Every number the console's windows, messages and printouts are defined with,
// and the English text that says what it is for. A language file written for
// that numbering must show the right text in every place, so a number is never
// given to another text: a new text takes a number outside this table.
const NamedText kNamedTexts[] = {
    {10000, "File"},
    {10001, "Programming"},
    {10002, "Settings"},
    {10003, "Layout"},
    {10010, "New customer"},
    // Also named for the log's and the registers' save; those tool-bars have their
    // own caption (kSaveLinesText): "Save configuration" there saved no configuration.
    {10011, "Save configuration"},
    {10012, "Print"},
    {10013, "Exit"},
    {10014, "Read"},
    {10015, "Send"},
    {10016, "Serial port"},
    {10017, "Languages"},
    {10018, "Print set-up"},
    // The panel command; the serial-port dialog's group and the panel printout's title
    // use the same word.
    {10019, "Panel"},
    // The customer form's OK. The printouts' "yes" was given this number too; one
    // number cannot be both OK and Yes, so the printouts take kYesText.
    {10020, "OK"},
    // The customer form's Cancel; the printouts' "no" is kNoText (as 10020).
    {10021, "Cancel"},
    {10022, "Name"},
    {10023, "Code"},
    // The customer list's delete. The log's and the registers' delete buttons and the
    // register delete dialog were given it too and read "Delete customer" where lines
    // are deleted: they have their own captions (kDeleteLinesText and the dialogs').
    {10024, "Delete customer"},
    {10025, "Pages"},
    {10026, "Customers"},
    {10028, "OK"},
    {10029, "Cancel"},
    // The zones' number column. The log's and the registers' line-number column,
    // given this number too, read "Zone": it is headed kNumberColumnText ("No.").
    {10030, "Zone"},
    {10032, "Date"},
    {10033, "Time"},
    {10034, "Event"},
    {10035, "on"},
    {10036, "off"},
    {10037, "day"},
    {10038, "night"},
    // Name columns of the zone and device grids; the inspections' first text column,
    // given this number too, is headed kDescriptionColumnText.
    {10039, "Name"},
    {10040, "Fitted"},
    {10041, "Select"},
    {10100, "Panel"},
    {10101, "Expansion boards"},
    {10102, "Extinguishing modules"},
    {10103, "Power stations"},
    {10104, "Remote devices"},
    {10105, "Zones"},
    {10106, "Outputs"},
    {10107, "Panel settings"},
    {10108, "Event log"},
    {10109, "Maintenance register"},
    {10110, "Inspections"},
    {10111, "Occasional interventions"},
    {10200, "Pages"},
    {10201,
     "A customer with this name already exists for another panel model. Choose another name."},
    {10202, "This customer code is already used by a customer of the model"},
    {10203,
     "A customer with this name already exists. Replace its stored data with this configuration?"},
    {10204, "The configuration has been changed and not saved. Save it now?"},
    {10205,
     "The serial port cannot be opened. Check the port setting and that no other program is using "
     "it."},
    {10209, "Read error"},
    {10210, "Write error"},
    // The word before the address in a transfer error. The print set-up's address
    // label was given it too and read "at address": it takes kAddressText.
    {10211, "at address"},
    {10212, "The firmware release of the panel is not supported by this program."},
    {10213,
     "The panel model differs from the panel type selected in the program. Change the panel type?"},
    {10214, "Do you really want to delete this customer and its configuration?"},
    {10215, "No answer from the device:"},
    {10216, "Disconnect the zone line at the panel (open line), then press OK."},
    {10217,
     "Connect the zone line at rest, with its end-of-line resistor (standby), then press OK."},
    {10218, "Put a detector of the zone in alarm, then press OK."},
    {10219, "Operate a call point of the zone, then press OK."},
    {10221, "Zone reading"},
    {10222, "Reading taken"},
    {10223, "Reading failed"},
    {10224, "Threshold wizard"},
    {10225, "Threshold wizard..."},
    {10226,
     "The wizard reads the zone line through the panel in each of its states and proposes the four "
     "thresholds. Keep the panel connected, press Start and follow the instructions."},
    {10227, "Start"},
    {10228, "Measure again"},
    {10229, "No time limit"},
    {10230, "Send the keypad texts of this language to the LCD keypads?"},
    {10300, "Customer"},
    {10301, "Name"},
    {10302, "Address"},
    {10303, "Town"},
    {10304, "Telephone"},
    {10305, "Installation"},
    {10306, "Customer code"},
    {10307, "Last change"},
    {10308, "Note"},
    {10309, "Panel type"},
    {10310, "Firmware"},
    {10311, "Free code"},
    {10312, "Serial port"},
    {10313, "Panel type"},
    {10314, "Firmware release"},
    {10315, "Picture..."},
    {10316, "Mobile"},
    {10400, "Zone"},
    {10401, "Pre-alarm time (s)"},
    {10402, "Investigation time (s)"},
    {10403, "Times"},
    {10404, "Options"},
    {10405, "Alarm verification"},
    {10406, "Detection zone"},
    {10407, "OC output silenceable"},
    {10408, "OC output on pre-alarm"},
    {10409, "NAC outputs"},
    {10410, "Double-output gas sensor"},
    {10411, "Mixed call points"},
    {10412, "Line thresholds"},
    {10413, "Open line / standby"},
    {10414, "Standby / alarm"},
    {10415, "Alarm / short circuit"},
    {10416, "Alarm / call point"},
    {10417, "NAC1 output"},
    {10418, "NAC2 output"},
    {10419, "Alarm relay"},
    {10420, "Not silenceable"},
    {10421, "PGM output"},
    {10422, "Pre-alarm pattern"},
    {10423, "Alarm pattern"},
    {10426, "NAC1"},
    {10427, "NAC2"},
    {10428, "Fault relay"},
    {10429, "On alarm"},
    {10430, "Telecommunication output"},
    {10431, "Delay (s)"},
    {10432, "On pre-alarm"},
    {10433, "On fault"},
    {10434, "On reset"},
    {10435, "On disablement"},
    {10436, "On test"},
    {10437, "On double alarm"},
    {10438, "Day/night switching"},
    {10439, "Reset"},
    {10440, "User code"},
    {10441, "Panel date and time"},
    {10442, "Alarm window (s)"},
    {10443, "Automatic"},
    {10444, "night to day"},
    {10445, "day to night"},
    {10446, "Power-off time (s)"},
    {10447, "Stabilisation time (s)"},
    {10448, "Silence time-out (s)"},
    {10449, "Times"},
    {10451, "Extinguishing module"},
    // The activation mode. The module printout gave its inputs column this heading
    // too, printing a second, empty "Activation" column: the inputs column is headed
    // kInputsColumnText.
    {10453, "Activation"},
    {10454, "Manual extinguishing input"},
    {10455, "Inhibit input"},
    {10456, "Pressure switch input"},
    {10457, "Style B"},
    {10458, "Closed at rest"},
    {10459, "Confirms the discharge"},
    {10460, "Pre-extinguishing time (s)"},
    {10461, "Valve time (s)"},
    {10462, "Any selected zone (or)"},
    {10463, "Two selected zones (and)"},
    {10464, "All selected zones"},
    {10465, "Board"},
    {10466, "Expansion not fitted"},
    {10467, "Panel board"},
    {10468, "Open line / standby (gas)"},
    {10469, "Standby / gas alarm"},
    {10470, "Gas alarm / fault"},
    {10471, "Fault / short circuit"},
    {10472, "Gas detector zone"},
    {10473, "Warning delay"},
    // Prefix of an expansion's default name ("Expansion #1"). The expansions
    // printout's title, given this number too, printed "Expansion #": it is titled
    // with the page's name (10101).
    {10474, "Expansion #"},
    // Default name of a power station. The power-station page was headed with it, in
    // the singular, while the tree says "Power stations": the page takes 10103.
    {10475, "Power station"},
    {10476, "Set"},
    // Default name of a keypad and the keypad choice dialog's caption; the dialog
    // asks its question with kKeypadChoiceQuestionText.
    {10477, "LCD keypad"},
    {10478, "Synoptic panel"},
    {10479, "Print set-up"},
    {10480, "LCD strings"},
    {10481, "Load"},
    {10482, "Delete events"},
    {10483, "From"},
    {10484, "To"},
    {10485, "The events were deleted."},
    {10486, "The panel gave no reading for this zone."},
    {10487, "Help"},
    {10488, "Help"},
    {10489, "The help document could not be opened."},
    {10490, "The keypad language file is no longer there."},
    {10491, "Notes"},
    {10492, "Deficiencies"},
    {10493, "Fault"},
    {10494, "Parts replaced"},
    {10495, "Other"},
    {10496, "The register lines were deleted."},
    {10497, "Warning!"},
    {10498,
     "The line thresholds decide when the panel sees an open line, an alarm or a short circuit."},
    {10499, "Wrong thresholds can hide alarms or raise false ones."},
    {10500, "Change them only with measured values of this installation."},
    {10501, "Unlock the threshold fields?"},
    {10502, "NAC2 follows the PGM functions"},
    {10503, "OC output pass-through"},
    {10900, "Zone alarm"},
    {10974, "Zone"},
    {10975, "Expansion"},
    {10976, "Power station"},
    {10977, "Manual pre-extinguishing"},
    {10978, "Manual pre-extinguishing time (s)"},
    {10979, "Reset inhibition (min)"},
    {10980, "End-of-extinguishing code"},
};

QString ShippedFile(const QString& language) {
    return test::ResourcesFolder() + QStringLiteral("/language/") + language + QLatin1Char('/') +
           language + QStringLiteral(".ln5");
}

std::set<QString> Placeholders(const QString& text) {
    std::set<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    for (auto it = placeholder.globalMatch(text); it.hasNext();) found.insert(it.next().captured());
    return found;
}

TEST(ShippedConsoleTexts, EnglishHoldsEveryNamedNumberWithItsMeaning) {
    LanguageTable english;
    QString error;
    ASSERT_TRUE(english.loadFile(ShippedFile(QStringLiteral("English")), &error))
        << error.toStdString();
    for (const NamedText& named : kNamedTexts)
        EXPECT_EQ(english.lookupText(named.number).toStdString(), named.english)
            << "text " << named.number;
}

TEST(ShippedConsoleTexts, ItalianHoldsEveryNamedNumberWithTheSamePlaceholders) {
    LanguageTable english;
    LanguageTable italian;
    QString error;
    ASSERT_TRUE(english.loadFile(ShippedFile(QStringLiteral("English")), &error))
        << error.toStdString();
    ASSERT_TRUE(italian.loadFile(ShippedFile(QStringLiteral("Italiano")), &error))
        << error.toStdString();
    for (const NamedText& named : kNamedTexts) {
        const QString text = italian.lookupText(named.number);
        EXPECT_FALSE(text.isEmpty()) << "text " << named.number;
        EXPECT_EQ(Placeholders(text), Placeholders(english.lookupText(named.number)))
            << "text " << named.number;
    }
}

// The texts that once sat on numbers of the table, each on its own number now.
TEST(ShippedConsoleTexts, MovedTextsKeepOutOfTheNamedNumbers) {
    std::set<int> named;
    for (const NamedText& text : kNamedTexts) named.insert(text.number);
    for (const int moved : {kLineNotQuietText, kTooManyLinesText, kPanelBusyText,
                            kKeypadChoiceQuestionText, kInputsColumnText})
        EXPECT_EQ(named.count(moved), 0U) << moved;
    for (const int kept : {kWizardOpenLineText, kWizardStandbyText, kAskSendKeypadTextsText})
        EXPECT_EQ(named.count(kept), 1U) << kept;
}

}  // namespace
}  // namespace talvo::i18n
