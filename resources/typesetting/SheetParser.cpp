#include "resources/typesetting/SheetSource.h"

#include <QStringList>

#include <optional>

#include "calc/NumberText.h"

namespace Kolvaro {

namespace {

// Splits a statement into words; a double-quoted word keeps its blanks (and loses the quotes).
// Returns nothing when a quote is not closed.
std::optional<QStringList> SplitWords(const QString& line) {
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (const QChar ch : line) {
        if (quoted) {
            if (ch == u'"') {
                quoted = false;
                words.append(word);
                word.clear();
                inWord = false;
            } else {
                word.append(ch);
            }
        } else if (ch == u'#') {
            break;
        } else if (ch == u'"') {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
            quoted = true;
        } else if (ch.isSpace()) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word.append(ch);
            inWord = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inWord)
        words.append(word);
    return words;
}

std::optional<double> Number(const QString& word) {
    return ParseWholeDecimal(word.toStdString());
}

std::optional<SheetX> XCoordinate(const QString& word) {
    if (word == u"+")
        return SheetX{SheetOrigin::Pen, 0.0};
    if (word == u"@")
        return SheetX{SheetOrigin::Anchor, 0.0};
    if (word.startsWith(u'@')) {
        const auto offset = Number(word.mid(1));
        return offset ? std::optional(SheetX{SheetOrigin::Anchor, *offset}) : std::nullopt;
    }
    const auto value = Number(word);
    if (!value)
        return std::nullopt;
    const bool signedWord = word.startsWith(u'+') || word.startsWith(u'-');
    return SheetX{signedWord ? SheetOrigin::Pen : SheetOrigin::Sheet, *value};
}

// Reads "text X BASELINE [options] markup"; returns the error text or an empty string.
QString ReadText(const QStringList& words, SheetSource& source) {
    if (words.size() < 4)
        return QStringLiteral("text needs X, baseline and its markup");
    SheetTextStatement text;
    const auto x = XCoordinate(words[1]);
    const auto baseline = Number(words[2]);
    if (!x || !baseline)
        return QStringLiteral("bad text position");
    text.X = *x;
    text.Baseline = *baseline;
    for (qsizetype i = 3; i + 1 < words.size(); ++i) {
        const QString& option = words[i];
        if (option == u"c") {
            text.Align = SheetAlign::Centre;
        } else if (option == u"r") {
            text.Align = SheetAlign::Right;
        } else if (option == u"u") {
            text.Underlined = true;
        } else if (option.startsWith(u"pt=")) {
            const auto size = Number(option.mid(3));
            if (!size || *size <= 0.0)
                return QStringLiteral("bad point size");
            text.PointSize = *size;
        } else {
            return QStringLiteral("unknown text option ") + option;
        }
    }
    text.Markup = words.last();
    source.Statements.emplace_back(text);
    return {};
}

QString ReadLine(const QStringList& words, SheetSource& source) {
    if (words.size() < 5 || words.size() % 2 == 0)
        return QStringLiteral("line needs two or more X Y points");
    SheetLineStatement line;
    for (qsizetype i = 1; i + 1 < words.size(); i += 2) {
        const auto x = XCoordinate(words[i]);
        const auto y = Number(words[i + 1]);
        if (!x || !y)
            return QStringLiteral("bad line point");
        line.Points.push_back({*x, *y});
    }
    source.Statements.emplace_back(line);
    return {};
}

// Reads "columns SYMBOL HYPHEN DESCRIPTION UNIT", the x of each column of variable rows.
QString ReadColumns(const QStringList& words, std::vector<double>& columns) {
    if (words.size() != 5)
        return QStringLiteral("columns needs four x positions");
    columns.clear();
    for (qsizetype i = 1; i < words.size(); ++i) {
        const auto x = Number(words[i]);
        if (!x)
            return QStringLiteral("bad column position");
        columns.push_back(*x);
    }
    return {};
}

// Reads "row BASELINE [pt=N] symbol description unit": four texts, the second a hyphen.
QString ReadRow(const QStringList& words, const std::vector<double>& columns, SheetSource& source) {
    if (columns.size() != 4)
        return QStringLiteral("row before columns");
    const bool sized = words.size() == 6;
    if (words.size() != 5 && !sized)
        return QStringLiteral("row needs a baseline, a symbol, a description and a unit");
    const auto baseline = Number(words[1]);
    if (!baseline)
        return QStringLiteral("bad row baseline");
    double pointSize = 12.0;
    if (sized) {
        const auto size = words[2].startsWith(u"pt=") ? Number(words[2].mid(3)) : std::nullopt;
        if (!size || *size <= 0.0)
            return QStringLiteral("bad point size");
        pointSize = *size;
    }
    const qsizetype first = sized ? 3 : 2;
    const QString cells[] = {words[first], QStringLiteral("-"), words[first + 1], words[first + 2]};
    for (std::size_t i = 0; i < 4; ++i) {
        SheetTextStatement text;
        text.X = {SheetOrigin::Sheet, columns[i]};
        text.Baseline = *baseline;
        text.PointSize = pointSize;
        text.Markup = cells[i];
        source.Statements.emplace_back(text);
    }
    return {};
}

QString ReadSize(const QStringList& words, SheetSource& source) {
    const auto width = words.size() == 3 ? Number(words[1]) : std::nullopt;
    const auto height = words.size() == 3 ? Number(words[2]) : std::nullopt;
    if (!width || !height || *width <= 0.0 || *height <= 0.0)
        return QStringLiteral("size needs a width and a height in twips");
    source.WidthTwips = static_cast<int>(*width);
    source.HeightTwips = static_cast<int>(*height);
    return {};
}

} // namespace

SheetParseResult ParseSheet(const QString& text) {
    SheetParseResult result;
    const QStringList lines = text.split(u'\n');
    std::vector<double> columns; // inches, set by a columns statement
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const auto words = SplitWords(lines[n]);
        QString error;
        if (!words) {
            error = QStringLiteral("unclosed quote");
        } else if (words->isEmpty()) {
            continue;
        } else if (words->first() == u"size") {
            error = ReadSize(*words, result.Source);
        } else if (words->first() == u"text") {
            error = ReadText(*words, result.Source);
        } else if (words->first() == u"columns") {
            error = ReadColumns(*words, columns);
        } else if (words->first() == u"row") {
            error = ReadRow(*words, columns, result.Source);
        } else if (words->first() == u"anchor" && words->size() == 1) {
            result.Source.Statements.emplace_back(SheetAnchorStatement{});
        } else if (words->first() == u"line") {
            error = ReadLine(*words, result.Source);
        } else {
            error = QStringLiteral("unknown statement ") + words->first();
        }
        if (!error.isEmpty()) {
            result.Error = QStringLiteral("line %1: %2").arg(n + 1).arg(error);
            return result;
        }
    }
    if (result.Source.WidthTwips == 0)
        result.Error = QStringLiteral("no size statement");
    return result;
}

} // namespace Kolvaro
