#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace talvo::tabrix {

// The options of the transfer window.
struct TransferOptions {
    bool programmingData = true;
    bool eventLog = true;
    bool testLog = true;
    bool showWarnings = true;
};

struct TransferFolders {
    QString dataRoot;  // holds DBSTRUCT1.DB and DBsTRUCT2.DB
    QString origin;
    QString destination;
};

// What to do with a customer the destination already knows.
enum class TransferChoice { Keep = 0, Create = 1, Skip = 2, Stop = 3 };

struct CustomerSummary {
    QString code;
    QString name;
    QString town;
    QString lastChange;
};

// The three panels of the choice dialog.
struct ChoiceQuestion {
    CustomerSummary origin;
    CustomerSummary destination;
    CustomerSummary proposed;  // new code, new name, the origin's town
};

// The windows ask the user; tests script the answers.
class TransferQuestions {
public:
    virtual ~TransferQuestions() = default;
    // The choice dialog, preselected on Create; its Cancel is Stop.
    virtual TransferChoice choose(const ChoiceQuestion& question) = 0;
};

enum class CustomerOutcome { Transferred, Skipped, Failed, NotReached };

struct CustomerResult {
    int originSerial = 0;
    QString code;
    QString name;
    CustomerOutcome outcome = CustomerOutcome::NotReached;
    QString reason;  // why it failed
};

struct TransferReport {
    std::vector<CustomerResult> customers;  // in the order given
    bool stopped = false;                   // the user chose Stop
    QString runFailure;                     // a failure outside any one customer (opening, merging)
    QStringList operatorsAdded;             // origin operators the destination lacked
    QStringList operatorsKept;              // held by the destination: left as they are
    [[nodiscard]] int count(CustomerOutcome outcome) const {
        int n = 0;
        for (const CustomerResult& customer : customers) n += customer.outcome == outcome ? 1 : 0;
        return n;
    }
};

}  // namespace talvo::tabrix
