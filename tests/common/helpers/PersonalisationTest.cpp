#include "common/helpers/Personalisation.h"

#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

constexpr HelperBuild kAllBuilds[] = {HelperBuild::Console, HelperBuild::Manager,
                                      HelperBuild::Updater};

Personalisation Branding() {
    Personalisation p;
    p.Logo = QStringLiteral("acme");
    p.LogoSoft = QStringLiteral("acmesoft");
    p.AddressWeb = QStringLiteral("www.acme.example");
    p.Modem = QStringLiteral("AcmeModem");
    p.Firm = QStringLiteral("Acme Fire Systems");
    p.Miradsw = QStringLiteral("Acme Unit");
    return p;
}

TEST(ReadPersonalisation, MissingFileGivesDefaultsAndNotValid) {
    test::TestFolder folder;
    for (const HelperBuild build : kAllBuilds) {
        ModelNameTable names;
        names[40] = QStringLiteral("stale");
        Personalisation record = Branding();
        EXPECT_FALSE(ReadPersonalisation(build, folder.path(), names, record));
        EXPECT_FALSE(record.valid);
        EXPECT_EQ(names, DefaultModelNames(build));
        EXPECT_TRUE(record.Logo.isEmpty());
        EXPECT_EQ(record.Modem, QStringLiteral("QuessaMod"));
        EXPECT_EQ(record.Firm, QStringLiteral("Corvane Security srl"));
    }
}

TEST(ReadPersonalisation, FileWrittenForABuildIsValidForThatBuild) {
    test::TestFolder folder;
    for (const HelperBuild build : kAllBuilds) {
        ModelNameTable names = DefaultModelNames(build);
        names[0] = QStringLiteral("Acme 8");
        names[50] = QStringLiteral("Acme Talvo 2");
        ASSERT_TRUE(WritePersonalisation(build, names, Branding(), folder.file("PERSONAL.INI")));

        ModelNameTable read;
        Personalisation record;
        EXPECT_TRUE(ReadPersonalisation(build, folder.path(), read, record));
        EXPECT_EQ(read[0], QStringLiteral("Acme 8"));
        EXPECT_EQ(record.Firm, QStringLiteral("Acme Fire Systems"));
        EXPECT_EQ(record.Logo, QStringLiteral("acme"));
        EXPECT_EQ(record.Modem, QStringLiteral("AcmeModem"));
        // Slot 50 is the console's own key; the others keep its default.
        EXPECT_EQ(read[50], build == HelperBuild::Console ? QStringLiteral("Acme Talvo 2")
                                                          : QStringLiteral("Talvo - 2"));
        EXPECT_EQ(record.Miradsw,
                  build == HelperBuild::Updater ? QStringLiteral("Acme Unit") : QString());
    }
}

TEST(ConsoleModelNames, TheConsolesNamesForItsModelsAndTheProgramsOwnForTheRest) {
    test::TestFolder folder;
    const ModelNameTable manager = DefaultModelNames(HelperBuild::Manager);
    // No PERSONAL.INI: the console's defaults ("Talvo - 8/24", not "Talvo - 8").
    ModelNameTable shown = ConsoleModelNames(folder.path(), manager);
    EXPECT_EQ(manager[52], QStringLiteral("Talvo - 8"));
    EXPECT_EQ(shown[52], QStringLiteral("Talvo - 8/24"));
    EXPECT_EQ(shown[3], manager[3]) << "a model the console does not read keeps the own name";

    // Personalised for the console: its names for the Talvo line.
    ModelNameTable console = DefaultModelNames(HelperBuild::Console);
    console[52] = QStringLiteral("Acme 8/24");
    ASSERT_TRUE(WritePersonalisation(HelperBuild::Console, console, Branding(),
                                     folder.file("PERSONAL.INI")));
    shown = ConsoleModelNames(folder.path(), manager);
    EXPECT_EQ(shown[52], QStringLiteral("Acme 8/24"));
    EXPECT_EQ(shown[29], manager[29]);
}

TEST(ReadPersonalisation, RenamedSlot3IsValidForManagerAndUpdaterButNotConsole) {
    test::TestFolder folder;
    ModelNameTable names = DefaultModelNames(HelperBuild::Manager);
    names[3] = QStringLiteral("Acme 300");
    ASSERT_TRUE(
        WritePersonalisation(HelperBuild::Manager, names, Branding(), folder.file("PERSONAL.INI")));

    for (const HelperBuild build : {HelperBuild::Manager, HelperBuild::Updater}) {
        ModelNameTable read;
        Personalisation record;
        EXPECT_TRUE(ReadPersonalisation(build, folder.path(), read, record));
        EXPECT_EQ(read[3], QStringLiteral("Acme 300"));
    }
    ModelNameTable read;
    Personalisation record;
    EXPECT_FALSE(ReadPersonalisation(HelperBuild::Console, folder.path(), read, record));
    EXPECT_EQ(read, DefaultModelNames(HelperBuild::Console));
    EXPECT_EQ(record.Firm, QStringLiteral("Corvane Security srl"));
}

TEST(ReadPersonalisation, FileWithoutSlots3To7IsValidForAllThreePrograms) {
    test::TestFolder folder;
    ModelNameTable names = DefaultModelNames(HelperBuild::Console);
    ASSERT_TRUE(
        WritePersonalisation(HelperBuild::Console, names, Branding(), folder.file("PERSONAL.INI")));
    for (const HelperBuild build : kAllBuilds) {
        ModelNameTable read;
        Personalisation record;
        EXPECT_TRUE(ReadPersonalisation(build, folder.path(), read, record));
    }
}

TEST(ReadPersonalisation, TamperingOrMissingPasswordFallsBackButKeepsLogoSoftAndAddress) {
    const char* tampered[] = {"Firm=Someone Else", "Logo=other", "Modem=other", "80ZONE=Other",
                              "TALVO4=Other"};
    for (const char* change : tampered) {
        ModelNameTable names = DefaultModelNames(HelperBuild::Console);
        test::TestFolder folder;
        ASSERT_TRUE(WritePersonalisation(HelperBuild::Console, names, Branding(),
                                         folder.file("PERSONAL.INI")));
        IniFile file(folder.file("PERSONAL.INI"));
        const QString line = QString::fromLatin1(change);
        file.writeString(QStringLiteral("Personal"), line.section(QLatin1Char('='), 0, 0),
                         line.section(QLatin1Char('='), 1));
        ModelNameTable read;
        Personalisation record;
        const bool slotOnlyOutsideChecksum = line.startsWith(QLatin1String("TALVO4"));
        EXPECT_EQ(ReadPersonalisation(HelperBuild::Console, file, read, record),
                  slotOnlyOutsideChecksum)
            << change;
        if (!slotOnlyOutsideChecksum) {
            EXPECT_EQ(read, DefaultModelNames(HelperBuild::Console)) << change;
            EXPECT_TRUE(record.Logo.isEmpty()) << change;
            EXPECT_EQ(record.LogoSoft, QStringLiteral("acmesoft")) << change;
            EXPECT_EQ(record.AddressWeb, QStringLiteral("www.acme.example")) << change;
        }
    }
}

TEST(ReadPersonalisation, MissingPasswordIsNotValid) {
    IniFile ini;
    ini.writeString(QStringLiteral("Personal"), QStringLiteral("Firm"), QStringLiteral("X"));
    ModelNameTable names;
    Personalisation record;
    EXPECT_FALSE(ReadPersonalisation(HelperBuild::Manager, ini, names, record));
    EXPECT_EQ(record.Firm, QStringLiteral("Corvane Security srl"));
}

TEST(PersonalisationChecksum, DependsOnFieldBoundaries) {
    ModelNameTable a = DefaultModelNames(HelperBuild::Console);
    ModelNameTable b = a;
    a[0] = QStringLiteral("AB");
    a[1] = QStringLiteral("C");
    b[0] = QStringLiteral("A");
    b[1] = QStringLiteral("BC");
    const Personalisation p = Branding();
    EXPECT_NE(PersonalisationChecksum(HelperBuild::Console, a, p),
              PersonalisationChecksum(HelperBuild::Console, b, p));
}

}  // namespace
}  // namespace talvo
