#pragma once

#include "dbtools/tabrix/logic/CustomerTransfer.h"
#include "dbtools/tabrix/logic/TabrixTexts.h"

#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <QString>

#include <deque>

namespace talvo::test {

// Answers the choice dialog from a script (Create when it runs out) and
// keeps the questions.
class ScriptedChoices final : public tabrix::TransferQuestions {
public:
    tabrix::TransferChoice choose(const tabrix::ChoiceQuestion& question) override {
        asked.push_back(question);
        if (script.empty()) return tabrix::TransferChoice::Create;
        const tabrix::TransferChoice choice = script.front();
        script.pop_front();
        return choice;
    }
    std::deque<tabrix::TransferChoice> script;
    std::vector<tabrix::ChoiceQuestion> asked;
};

// One customer as the tests write it: its row and how many rows it has in
// the configuration tables and its log.
struct TestCustomer {
    QString name;
    QString code;
    int model = 50;
    int zones = 3;
    int events = 4;
    int firstEventDay = 1;  // events on consecutive days from this one
};

// Adds the customer to the database in `folder` (the current structure);
// returns its SerialCli.
int AddTestCustomer(const QString& folder, const TestCustomer& customer);

// Rows of `table` (in `path` below `folder`) whose `key` is `serial`.
int RowsOf(const QString& folder, const QString& path, const QString& table, int serial,
           const QString& key = QStringLiteral("SerialCli"));

// Serial of the customer named `name` in `folder`, or -1.
int SerialByName(const QString& folder, const QString& name);

// An origin (also the data root) and a destination, both current.
class TransferFixture {
public:
    TransferFixture();
    [[nodiscard]] tabrix::TransferReport run(const std::vector<int>& serials);
    [[nodiscard]] QString text(tabrix::TabrixText number) const { return texts.text(number); }

    TestFolder folder;
    QString origin;
    QString destination;
    ScriptedDialogs dialogs;
    ScriptedChoices choices;
    tabrix::TabrixTexts texts;
    tabrix::TransferOptions options;
    int batchSize = 250;
};

}  // namespace talvo::test
