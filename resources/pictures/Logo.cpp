#include <QCoreApplication>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QSvgRenderer>

#include "resources/pictures/Pictures.h"
#include "resources/typesetting/SheetFont.h"
#include "resources/typesetting/WordByWordText.h"

namespace Kolvaro::Logo {

namespace {

constexpr double WidthTwips = 6802.0;
constexpr double HeightTwips = 1240.0;

// Where the mark and the three bold lines stand, twips from the logo's top-left corner.
const QRectF MarkBox(30.0, 32.0, 1584.0, 1166.0); // about 1.10 x 0.81 in
constexpr double TextLeft = 1780.0;

struct LogoLine {
    const char16_t* Text;
    double PointSize;
    double Baseline; // twips
};

// The maker and its contact details are invented: the number is in the 555-01xx range kept
// for fiction and the domain is reserved for examples.
constexpr LogoLine Lines[] = {
    {u"Brevant", 30.0, 560.0},
    {u"Box 000, 1 Imaginary Lane, Nowhere Falls", 11.0, 860.0},
    {u"Tel. (555) 010-0199 \u00B7 www.brevant.example", 11.0, 1140.0},
};

// The mark, parsed once for every page that prints it. The renderer belongs to the
// application object and goes with it, so a later application object parses it again.
QSvgRenderer& Mark() {
    static QPointer<QSvgRenderer> mark;
    if (mark == nullptr)
        mark = new QSvgRenderer(QStringLiteral(":/pictures/logo/LogoMark.svg"),
                                QCoreApplication::instance());
    return *mark;
}

class LogoPicture final : public Picture {
public:
    InchSize NaturalSize() const override {
        return {WidthTwips / TwipsPerInch, HeightTwips / TwipsPerInch};
    }

    void Draw(QPainter& painter, const QRectF& target) const override {
        if (target.isEmpty())
            return;
        painter.save();
        painter.translate(target.topLeft());
        painter.scale(target.width() / WidthTwips, target.height() / HeightTwips);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        Mark().render(&painter, MarkBox);
        painter.setPen(QPen(Qt::black));
        for (const LogoLine& line : Lines) {
            painter.setFont(SheetFont(line.PointSize, false, true));
            DrawTextWordByWord(painter, QPointF(TextLeft, line.Baseline),
                               QString::fromUtf16(line.Text));
        }
        painter.restore();
    }
};

} // namespace

const Picture& Image1() {
    static const LogoPicture logo;
    return logo;
}

} // namespace Kolvaro::Logo
