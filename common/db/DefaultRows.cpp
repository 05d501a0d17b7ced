#include "common/db/DefaultRows.h"

#include "common/db/AccessCode.h"
#include "common/db/DatabaseError.h"
#include "common/db/DialParameters.h"
#include "common/db/EngineSettings.h"
#include "common/db/OperatorPassword.h"
#include "common/db/Table.h"

#include "common/helpers/MessageBox.h"
#include "common/helpers/TextHelpers.h"

namespace talvo::db {
namespace {

const QString kMaster = QStringLiteral("master");

void CreateMasterOperator(const QString& folder) {
    Table users = Table::open(folder, QStringLiteral("USERS.DB"));
    // Exact comparison: a "Master" row is another operator.
    if (users.seek(QStringLiteral("Utente"), kMaster)) return;
    users.insert({{QStringLiteral("Utente"), kMaster},
                  {QStringLiteral("PWD"), EncodeOperatorPassword(DefaultMasterPassword())},
                  {QStringLiteral("Accesso1"), 255},
                  {QStringLiteral("Accesso2"), 255},
                  {QStringLiteral("Accesso3"), 255}});
}

void CreateAccessCodeRow(const QString& dataFolder) {
    Table comune = Table::open(dataFolder, QStringLiteral("COMUNE.DB"));
    if (comune.seek(QStringLiteral("PanelType"), kAccessCodePanelType)) return;
    const QString code = DefaultAccessCode().left(8);
    comune.execute(QString::fromLatin1(kAccessCodeInsert),
                   {kAccessCodePanelType, EncodeAccessCode(code), static_cast<int>(code.size())});
}

QVariant Optional(const std::optional<int>& value) { return value ? QVariant(*value) : QVariant(); }

Record SetRow(const DialParameterSet& set) {
    Record row{{QStringLiteral("DesParam"), set.name},
               {QStringLiteral("LungValidaSquillo"), set.lungValidaSquillo},
               {QStringLiteral("LungValidaSquilloHigh"), Optional(set.lungValidaSquilloHigh)},
               {QStringLiteral("PausaTraSquilli"), set.pausaTraSquilli},
               {QStringLiteral("AttesaSaltoRisponditore"), set.attesaSaltoRisponditore},
               {QStringLiteral("PausaPrimoSecondo"), set.pausaPrimoSecondo},
               {QStringLiteral("PausaAltri"), set.pausaAltri},
               {QStringLiteral("PausaPrimoSecondoAT"), Optional(set.pausaPrimoSecondoAT)},
               {QStringLiteral("PausaAltriAT"), Optional(set.pausaAltriAT)},
               {QStringLiteral("DurataPausaSelezione"), set.durataPausaSelezione},
               {QStringLiteral("TempodiCifra"), Optional(set.tempodiCifra)},
               {QStringLiteral("PausaInterdigit"), set.pausaInterdigit},
               {QStringLiteral("Intervallo"), set.intervallo},
               {QStringLiteral("AttesaStabLinea"), set.attesaStabLinea},
               {QStringLiteral("AttesaDialTA"), set.attesaDialTA},
               {QStringLiteral("AttesaDialTD"), set.attesaDialTD}};
    for (int i = 0; i < 5; ++i)
        row.set(QStringLiteral("DefaultDTMFSet_%1").arg(i),
                set.defaultDtmfSets ? QVariant(set.defaultDtmfSets->at(static_cast<std::size_t>(i)))
                                    : QVariant());
    row.set(QStringLiteral("ZandorCreated"), set.zandorCreated ? QVariant(1) : QVariant());
    return row;
}

void CreateSet(Table& sets, Table& tones, const DialParameterSet& set) {
    std::vector<Record> toneRows;
    for (int progres = 0; progres < 13; ++progres) {
        const DialParameterSet::Window window = set.tones.at(static_cast<std::size_t>(progres));
        toneRows.push_back({{QStringLiteral("Progres"), progres},
                            {QStringLiteral("Low"), window.low},
                            {QStringLiteral("High"), window.high}});
    }
    WriteDialParameterSet(sets, tones, SetRow(set), toneRows);
}

void CreateDialParameterSets(const QString& quessaFolder, Dialogs& dialogs) {
    Table sets = Table::open(quessaFolder, QStringLiteral("AVTEL.DB"));
    Table tones = Table::open(quessaFolder, QStringLiteral("RICTONI.DB"));
    for (const DialParameterSet& set : DefaultDialParameterSets()) {
        try {
            if (!sets.seek(QStringLiteral("DesParam"), set.name)) CreateSet(sets, tones, set);
        } catch (const DatabaseError& error) {
            ShowMessageBox(dialogs, error.text(), MessageKind::Warning);
        }
    }
}

}  // namespace

// The tone rows commit before their set: a crash in between leaves unused
// tone rows, never a set that would not get its tones on the next run. The
// next run gives the set the same number again, so such rows are replaced.
qint64 WriteDialParameterSet(Table& sets, Table& tones, const Record& setRow,
                             const std::vector<Record>& toneRows) {
    Transaction setWrite(sets);
    Transaction toneWrite(tones);
    const qint64 codParam = sets.insert(setRow);
    tones.removeWhere(QStringLiteral("CodParam"), codParam);
    for (Record tone : toneRows) {
        tone.set(QStringLiteral("CodParam"), codParam);
        tones.insert(tone);
    }
    toneWrite.commit();
    setWrite.commit();
    return codParam;
}

void CreateDefaultRows(const QString& table, const QString& folder,
                       const DefaultRowsContext& context) {
    const QString name = TrimSpaces(table);
    if (name == QLatin1String("USERS.DB")) {
        CreateMasterOperator(folder.isEmpty() ? context.dataFolder : folder);
    } else if (name == QLatin1String("COMUNE.DB")) {
        CreateAccessCodeRow(context.dataFolder);
    } else if (name == QLatin1String("AVTEL.DB")) {
        try {
            CreateDialParameterSets(JoinPath(context.dataFolder, QStringLiteral("QUESSA")),
                                    context.dialogs);
        } catch (const DatabaseError& error) {
            ShowMessageBox(context.dialogs, error.text(), MessageKind::Warning);
        }
    }
}

}  // namespace talvo::db
