#pragma once

#include "tests/fuzz/FuzzMutator.h"

#include <QByteArray>
#include <QJsonValue>

namespace talvo::test {

// Structure-aware edits of a JSON document, so that most cases get past the
// JSON syntax and reach the decoder's own checks: one value somewhere in the
// tree is replaced (numbers at type and range edges, texts, dates, other
// types), a member removed or added, an array cut or grown.
class JsonMutator {
public:
    explicit JsonMutator(FuzzMutator& random) : random_(random) {}

    [[nodiscard]] QJsonValue mutate(const QJsonValue& value);
    // A seed document mutated as a tree, then sometimes as bytes too.
    [[nodiscard]] QByteArray nextCase(std::span<const Bytes> seeds);

private:
    [[nodiscard]] QJsonValue randomValue(const QJsonValue& like);

    FuzzMutator& random_;
};

}  // namespace talvo::test
