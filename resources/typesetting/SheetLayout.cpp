#include "resources/typesetting/SheetLayout.h"

#include <QFontMetricsF>

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

#include "resources/typesetting/SheetFont.h"

namespace Kolvaro {

namespace {

constexpr double ScriptPointSize = 7.0;
// Script baselines relative to the text's baseline, in ems of the base size (down positive).
constexpr double SubscriptDrop = 0.21;
constexpr double ExponentRise = 0.45;
// A slash rule runs from just below the baseline to about the cap height, in ems.
constexpr double SlashBottom = 0.02;
constexpr double SlashTop = 0.70;
constexpr double UnderlineDrop = 0.03 * TwipsPerInch;

struct RunStyle {
    bool Italic = false;
    double PointSize = 12.0;
    double Shift = 0.0; // twips below the text's baseline
};

// The advance of a run's text, measured once a process for each size, style and text: the
// sheets repeat their symbols, units and signs many times over.
double Advance(const QFontMetricsF& metrics, const RunStyle& style, const QString& text) {
    static std::map<std::tuple<double, bool, QString>, double> measured;
    const std::tuple key{style.PointSize, style.Italic, text};
    const auto found = measured.find(key);
    if (found != measured.end())
        return found->second;
    return measured.emplace(key, metrics.horizontalAdvance(text)).first->second;
}

// Writes one markup text left to right from a start point, collecting runs and rules.
class MarkupWriter {
public:
    MarkupWriter(double x, double baseline, double basePointSize)
        : X(x), Baseline(baseline), BaseEm(basePointSize * TwipsPerPoint) {}

    void Write(const QString& markup, RunStyle style) {
        qsizetype i = 0;
        WriteGroup(markup, i, style, false);
    }

    double X;
    double Baseline;
    double BaseEm;
    double Top = std::numeric_limits<double>::max();
    double Bottom = std::numeric_limits<double>::lowest();
    std::vector<SheetRun> Runs;
    std::vector<SheetRule> Rules;
    QString Plain;

private:
    void WriteGroup(const QString& markup, qsizetype& i, RunStyle style, bool inGroup) {
        QString pending;
        while (i < markup.size()) {
            const QChar ch = markup[i++];
            if (ch == u'\\' && i < markup.size()) {
                pending.append(markup[i++]);
            } else if (ch == u'*') {
                Flush(pending, style);
                style.Italic = !style.Italic;
            } else if ((ch == u'_' || ch == u'^') && i < markup.size() && markup[i] == u'{') {
                Flush(pending, style);
                ++i;
                RunStyle script = style;
                script.PointSize = ScriptPointSize;
                script.Shift = ch == u'_' ? SubscriptDrop * BaseEm : -ExponentRise * BaseEm;
                if (ch == u'^')
                    Plain.append(u'^');
                WriteGroup(markup, i, script, true);
            } else if (ch == u'/') {
                Flush(pending, style);
                WriteSlash(style);
            } else if (ch == u'}' && inGroup) {
                break;
            } else {
                pending.append(ch);
            }
        }
        Flush(pending, style);
    }

    void Flush(QString& pending, const RunStyle& style) {
        if (pending.isEmpty())
            return;
        const QFontMetricsF metrics(SheetFont(style.PointSize, style.Italic));
        const double y = Baseline + style.Shift;
        Runs.push_back({pending, style.PointSize, style.Italic, QPointF(X, y)});
        Top = std::min(Top, y - metrics.ascent());
        Bottom = std::max(Bottom, y + metrics.descent());
        X += Advance(metrics, style, pending);
        Plain.append(pending);
        pending.clear();
    }

    void WriteSlash(const RunStyle& style) {
        const QFontMetricsF metrics(SheetFont(style.PointSize, style.Italic));
        const double em = style.PointSize * TwipsPerPoint;
        const double y = Baseline + style.Shift;
        const double width = metrics.horizontalAdvance(u'/');
        Rules.push_back(
            {QPolygonF({QPointF(X, y + SlashBottom * em), QPointF(X + width, y - SlashTop * em)})});
        Top = std::min(Top, y - SlashTop * em);
        Bottom = std::max(Bottom, y + SlashBottom * em);
        X += width;
        Plain.append(u'/');
    }
};

// Where the layout stands between statements, twips.
struct SheetPen {
    double X = 0.0;
    double Anchor = 0.0;
};

double Resolve(const SheetX& x, const SheetPen& pen) {
    const double value = x.Value * TwipsPerInch;
    switch (x.Origin) {
    case SheetOrigin::Pen:
        return pen.X + value;
    case SheetOrigin::Anchor:
        return pen.Anchor + value;
    case SheetOrigin::Sheet:
        break;
    }
    return value;
}

void LayOutText(const SheetTextStatement& text, SheetPen& pen, SheetLayout& layout) {
    const double startX = Resolve(text.X, pen);
    const double baseline = text.Baseline * TwipsPerInch;
    MarkupWriter writer(startX, baseline, text.PointSize);
    writer.Write(text.Markup, RunStyle{false, text.PointSize, 0.0});
    const double width = writer.X - startX;
    const double shift = text.Align == SheetAlign::Centre  ? -width / 2.0
                         : text.Align == SheetAlign::Right ? -width
                                                           : 0.0;
    for (SheetRun& run : writer.Runs) {
        run.Origin.rx() += shift;
        layout.Runs.push_back(run);
    }
    for (SheetRule& rule : writer.Rules) {
        rule.Points.translate(shift, 0.0);
        layout.Rules.push_back(rule);
    }
    const double left = startX + shift;
    if (text.Underlined) {
        const double y = baseline + UnderlineDrop;
        layout.Rules.push_back({QPolygonF({QPointF(left, y), QPointF(left + width, y)})});
        writer.Bottom = std::max(writer.Bottom, y);
    }
    if (writer.Runs.empty() && writer.Rules.empty())
        writer.Top = writer.Bottom = baseline;
    const QRectF box(QPointF(left, writer.Top), QPointF(left + width, writer.Bottom));
    const QRectF boxInches(box.topLeft() / TwipsPerInch, box.size() / TwipsPerInch);
    layout.Items.push_back({writer.Plain, text.Baseline, boxInches});
    if (text.Align == SheetAlign::Left)
        pen.X = left + width;
}

void LayOutLine(const SheetLineStatement& line, SheetPen& pen, SheetLayout& layout) {
    SheetRule rule;
    double right = std::numeric_limits<double>::lowest();
    for (const SheetPoint& point : line.Points) {
        const double x = Resolve(point.X, pen);
        rule.Points.append(QPointF(x, point.Y * TwipsPerInch));
        right = std::max(right, x);
    }
    layout.Rules.push_back(rule);
    pen.X = right;
}

} // namespace

SheetLayout LayOutSheet(const SheetSource& source) {
    SheetLayout layout;
    layout.WidthTwips = source.WidthTwips;
    layout.HeightTwips = source.HeightTwips;
    SheetPen pen;
    for (const SheetStatement& statement : source.Statements) {
        if (const auto* text = std::get_if<SheetTextStatement>(&statement))
            LayOutText(*text, pen, layout);
        else if (const auto* line = std::get_if<SheetLineStatement>(&statement))
            LayOutLine(*line, pen, layout);
        else
            pen.Anchor = pen.X;
    }
    return layout;
}

} // namespace Kolvaro
