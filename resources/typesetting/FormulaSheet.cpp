#include "resources/typesetting/FormulaSheet.h"

#include <QFile>
#include <QPainter>
#include <QPen>

#include "resources/typesetting/SheetFont.h"
#include "resources/typesetting/WordByWordText.h"

namespace Kolvaro {

namespace {
constexpr double RuleWidthPoints = 0.5;
}

InchSize FormulaSheet::NaturalSize() const {
    return {LaidOut.WidthTwips / TwipsPerInch, LaidOut.HeightTwips / TwipsPerInch};
}

void FormulaSheet::Draw(QPainter& painter, const QRectF& target) const {
    if (LaidOut.WidthTwips <= 0.0 || LaidOut.HeightTwips <= 0.0 || target.isEmpty())
        return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / LaidOut.WidthTwips, target.height() / LaidOut.HeightTwips);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QPen pen(Qt::black);
    pen.setWidthF(RuleWidthPoints * TwipsPerPoint);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const SheetRule& rule : LaidOut.Rules)
        painter.drawPolyline(rule.Points);
    for (const SheetRun& run : LaidOut.Runs) {
        painter.setFont(SheetFont(run.PointSize, run.Italic));
        DrawTextWordByWord(painter, run.Origin, run.Text);
    }
    painter.restore();
}

SheetParseResult ReadSheetResource(int index) {
    QFile file(QStringLiteral(":/pictures/sheets/Method%1.sheet").arg(index, 2, 10, QChar(u'0')));
    if (!file.open(QIODevice::ReadOnly)) {
        SheetParseResult missing;
        missing.Error = QStringLiteral("cannot open ") + file.fileName();
        return missing;
    }
    return ParseSheet(QString::fromUtf8(file.readAll()));
}

} // namespace Kolvaro
