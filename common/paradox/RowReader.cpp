#include "common/paradox/RowReader.h"

#include "common/paradox/BlockChain.h"
#include "common/paradox/MemoFile.h"
#include "common/paradox/ParadoxFieldDecode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace talvo::paradox {

namespace {

// The memo file beside `table`: same base name, extension .MB in any case
// (folders copied from DOS machines mix cases).
QString MemoFileBeside(const QString& table) {
    const QFileInfo info(table);
    const QString wanted = info.completeBaseName() + QStringLiteral(".MB");
    const QDir folder = info.absoluteDir();
    const QStringList found = folder.entryList({wanted}, QDir::Files | QDir::CaseSensitive);
    if (!found.isEmpty()) return folder.filePath(found.front());
    for (const QString& name : folder.entryList(QDir::Files))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) return folder.filePath(name);
    return folder.filePath(wanted);
}

bool IsText(FieldType type) { return type == FieldType::Memo || type == FieldType::FormattedMemo; }

}  // namespace

struct RowReader::State {
    State(QString tablePath, TableHeader tableHeader)
        : path(std::move(tablePath)),
          header(std::move(tableHeader)),
          file(path),
          text(header.encoding.constData()) {}

    bool fail(ParadoxError reason) {
        error = std::move(reason);
        return false;
    }
    bool start();
    std::optional<QVariant> blobValue(const Field& field, ByteView bytes);
    bool decodeRecord(ByteView record, std::vector<QVariant>& row);

    QString path;
    TableHeader header;
    QFile file;
    QStringDecoder text;
    std::optional<BlockChain> chain;
    int nextRecord = 0;
    std::optional<MemoFile> memo;
    std::optional<ParadoxError> error;
};

bool RowReader::State::start() {
    if (header.encrypted)
        return fail({path, QStringLiteral("the table is encrypted (password protected); its rows "
                                          "cannot be read")});
    if (!file.open(QIODevice::ReadOnly))
        return fail({path, QStringLiteral("cannot be opened: %1").arg(file.errorString())});
    chain.emplace(file, header, path);
    return true;
}

std::optional<QVariant> RowReader::State::blobValue(const Field& field, ByteView bytes) {
    const BlobPointer pointer = ReadBlobPointer(bytes);
    if (pointer.blank()) return QVariant();
    QByteArray data;
    if (pointer.inLeader()) {
        if (pointer.length > pointer.leader.size()) {
            fail({path, QStringLiteral("field %1 claims %2 bytes in a leader of %3")
                            .arg(field.name)
                            .arg(pointer.length)
                            .arg(pointer.leader.size())});
            return std::nullopt;
        }
        data = QByteArray(reinterpret_cast<const char*>(pointer.leader.data()),
                          static_cast<qsizetype>(pointer.length));
    } else {
        if (!memo) {
            auto opened = MemoFile::open(MemoFileBeside(path));
            if (!opened) {
                fail(opened.error());
                return std::nullopt;
            }
            memo.emplace(std::move(opened.value()));
        }
        auto read = memo->read(pointer.location, pointer.length);
        if (!read) {
            fail({read.error().file,
                  QStringLiteral("field %1: %2").arg(field.name, read.error().reason)});
            return std::nullopt;
        }
        data = std::move(read.value());
    }
    if (!IsText(field.type)) return QVariant(data);
    while (data.endsWith('\0')) data.chop(1);
    return QVariant(text.decode(data));
}

bool RowReader::State::decodeRecord(ByteView record, std::vector<QVariant>& row) {
    row.resize(header.fields.size());
    std::size_t at = 0;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const Field& field = header.fields[i];
        const ByteView bytes = record.subspan(at, static_cast<std::size_t>(field.size));
        at += bytes.size();
        std::optional<QVariant> value;
        if (IsBlob(field.type)) {
            value = blobValue(field, bytes);
            if (!value) return false;
        } else {
            QString whyNot;
            value = DecodeField(field, bytes, text, &whyNot);
            if (!value) return fail({path, whyNot});
        }
        row[i] = std::move(*value);
    }
    return true;
}

RowReader::RowReader(QString path, TableHeader header)
    : state_(std::make_unique<State>(std::move(path), std::move(header))) {
    (void)state_->start();
}

RowReader::RowReader(RowReader&&) noexcept = default;
RowReader& RowReader::operator=(RowReader&&) noexcept = default;
RowReader::~RowReader() = default;

bool RowReader::next(std::vector<QVariant>& row) {
    if (!state_) return false;
    State& s = *state_;
    if (s.error || !s.chain) return false;
    while (s.nextRecord >= s.chain->recordCount()) {
        s.nextRecord = 0;
        if (!s.chain->next()) {
            if (s.chain->error()) s.error = s.chain->error();
            return false;
        }
    }
    return s.decodeRecord(s.chain->record(s.nextRecord++), row);
}

const std::optional<ParadoxError>& RowReader::error() const {
    static const std::optional<ParadoxError> kMovedFrom =
        ParadoxError{QString(), QStringLiteral("the reader was moved away")};
    return state_ ? state_->error : kMovedFrom;
}

}  // namespace talvo::paradox
