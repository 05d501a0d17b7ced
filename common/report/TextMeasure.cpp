#include "common/report/TextMeasure.h"

#include "common/report/ReportModel.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace talvo::report {

namespace {

// A device whose logical resolution is 96 dpi, so metrics come in units.
const QPaintDevice& UnitDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMetre = static_cast<int>(std::lround(kUnitsPerInch / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

QPaintDevice* MeasuringDevice() { return const_cast<QPaintDevice*>(&UnitDevice()); }

// Controls that would reorder the text around them: embeddings, overrides,
// isolates and the directional marks.
bool IsBidiControl(char32_t code) {
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) ||
           code == 0x200E || code == 0x200F || code == 0x061C;
}

// Pictographs that only an emoji font draws.
bool IsEmoji(char32_t code) {
    return (code >= 0x1F000 && code <= 0x1FAFF) || (code >= 0x2600 && code <= 0x27BF) ||
           code == 0xFE0F || code == 0x200D;
}

// Whether the machine has a font that font fallback finds emoji in.
bool HasEmojiFont() {
    static const bool found = [] {
        const QStringList families = QFontDatabase::families();
        return std::any_of(families.begin(), families.end(), [](const QString& family) {
            return family.contains(QLatin1String("emoji"), Qt::CaseInsensitive);
        });
    }();
    return found;
}

}  // namespace

QFont ReportFont(const QString& family, double points, bool bold, bool fixedPitch) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    if (fixedPitch) {
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    } else {
        font.setStyleHint(QFont::SansSerif);
    }
    return font;
}

double LineHeight(const QFont& font) {
    return QFontMetricsF(font, MeasuringDevice()).lineSpacing();
}

double TextWidth(const QString& text, const QFont& font) {
    return QFontMetricsF(font, MeasuringDevice()).horizontalAdvance(text);
}

QString PrintableText(const QString& text) {
    QString out;
    out.reserve(text.size());
    const bool emojiFont = HasEmojiFont();
    for (auto it = text.cbegin(); it != text.cend();) {
        char32_t code = it->unicode();
        int units = 1;
        if (it->isHighSurrogate() && it + 1 != text.cend() && (it + 1)->isLowSurrogate()) {
            code = QChar::surrogateToUcs4(*it, *(it + 1));
            units = 2;
        } else if (it->isSurrogate()) {
            code = 0xFFFD;  // half a pair: nothing any font can draw
        }
        it += units;
        if (IsBidiControl(code)) {
            out += QStringLiteral("<U+%1>").arg(
                QString::number(static_cast<uint>(code), 16).toUpper().rightJustified(4, u'0'));
            continue;
        }
        if (!emojiFont && IsEmoji(code)) {
            out += QChar(0xFFFD);
            continue;
        }
        if (units == 2)
            out += QString::fromUcs4(&code, 1);
        else
            out += QChar(static_cast<char16_t>(code));
    }
    return out;
}

QStringList WrapText(const QString& text, const QFont& font, double width, bool keepLeadingBlanks) {
    QStringList lines;
    if (width <= 0) return lines;
    const QFontMetricsF metrics(font, MeasuringDevice());
    QHash<QString, double> advances;  // pieces repeat: letters, words
    const auto advance = [&](const QString& piece) {
        const auto found = advances.constFind(piece);
        if (found != advances.cend()) return *found;
        const double measured = metrics.horizontalAdvance(piece);
        if (advances.size() < 4096) advances.insert(piece, measured);
        return measured;
    };
    const QStringList paragraphs = PrintableText(text).split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        // The pieces a line may end after: words with their trailing blanks,
        // and the graphemes of a word wider than the box. Each piece is
        // measured once, so a paragraph of any length wraps in linear time.
        bool first = true;
        QString line;
        double lineWidth = 0;
        const auto finish = [&] {
            QString piece = line;
            if (first && keepLeadingBlanks) {
                while (!piece.isEmpty() && piece.back().isSpace()) piece.chop(1);
            } else {
                piece = piece.trimmed();
            }
            lines << piece;
            first = false;
            line.clear();
            lineWidth = 0;
        };
        const auto place = [&](const QString& piece) {
            const double w = advance(piece);
            qsizetype visibleEnd = piece.size();
            while (visibleEnd > 0 && piece[visibleEnd - 1].isSpace()) --visibleEnd;
            const double visible = visibleEnd == piece.size() ? w : advance(piece.left(visibleEnd));
            if (!line.isEmpty() && lineWidth + visible > width) finish();
            line += piece;
            lineWidth += w;
        };
        // Lines break after blanks only (not after a hyphen: "output-Alarm"
        // stays one word).
        QTextBoundaryFinder words(QTextBoundaryFinder::Line, paragraph);
        qsizetype start = 0;
        for (qsizetype end = words.toNextBoundary(); end != -1; end = words.toNextBoundary()) {
            if (end < paragraph.size() && !paragraph[end - 1].isSpace()) continue;
            const QString word = paragraph.mid(start, end - start);
            start = end;
            if (advance(word.trimmed()) <= width) {
                place(word);
                continue;
            }
            // Too wide for any line: it starts a line of its own and breaks
            // between graphemes.
            if (!line.isEmpty()) finish();
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
            qsizetype from = 0;
            for (qsizetype to = graphemes.toNextBoundary(); to != -1;
                 to = graphemes.toNextBoundary()) {
                place(word.mid(from, to - from));
                from = to;
            }
        }
        if (!line.isEmpty() || first) finish();
    }
    return lines;
}

}  // namespace talvo::report
