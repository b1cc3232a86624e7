// Renders every picture for a look by eye: each sheet, the logo and the icon as PNG, and a
// PDF with one page per sheet placed on the page as the report places it, with a K line and
// compaction factors written where the print command writes them.
//   kolvaro_picture_preview OUTPUT_FOLDER

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "report/ReportLayout.h"
#include "resources/pictures/Pictures.h"
#include "resources/typesetting/SheetFont.h"

namespace {

constexpr int PreviewDpi = 150;

void SavePicture(const Kolvaro::Picture& picture, const QString& path) {
    const auto size = picture.NaturalSize();
    QImage image(qRound(size.Width * PreviewDpi), qRound(size.Height * PreviewDpi),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.Draw(painter, QRectF(0, 0, image.width(), image.height()));
    painter.end();
    image.save(path);
}

// Writes text with its top at (x, y) inches, as the printer does, in TNR 12 (1200 dpi page).
void WriteAtTop(QPainter& painter, double x, double y, const QString& text) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(12.0);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    painter.drawText(QPointF(x * 1200.0, y * 1200.0 + metrics.ascent()), text);
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    for (int i = 1; i <= Kolvaro::Formulas::SheetCount; ++i)
        SavePicture(Kolvaro::Formulas::Method(i),
                    out.filePath(QStringLiteral("sheet%1.png").arg(i, 2, 10, QChar(u'0'))));
    SavePicture(Kolvaro::Logo::Image1(), out.filePath(QStringLiteral("logo.png")));
    for (const int side : {16, 32})
        Kolvaro::WindowIcon()
            .pixmap(side, side)
            .toImage()
            .save(out.filePath(QStringLiteral("icon%1.png").arg(side)));

    QPdfWriter pdf(out.filePath(QStringLiteral("pages.pdf")));
    pdf.setResolution(1200);
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    for (int i = 1; i <= Kolvaro::Formulas::SheetCount; ++i) {
        if (i > 1)
            pdf.newPage();
        const auto& sheet = Kolvaro::Formulas::Method(i);
        const auto size = sheet.NaturalSize();
        namespace Layout = Kolvaro::ReportLayout;
        WriteAtTop(painter, Layout::KLabelX, Layout::KLineTop, QStringLiteral("K ="));
        WriteAtTop(painter, Layout::KValueX, Layout::KLineTop, QStringLiteral("1.59E-02 cm/sec"));
        if (i == 11)
            WriteAtTop(painter, Layout::HazenFactor.X, Layout::HazenFactor.Y,
                       QStringLiteral("100"));
        if (i == 9)
            WriteAtTop(painter, Layout::UmaFactor.X, Layout::UmaFactor.Y, QStringLiteral("380"));
        sheet.Draw(painter, QRectF(Layout::SheetOrigin.X * 1200, Layout::SheetOrigin.Y * 1200,
                                   size.Width * 1200, size.Height * 1200));
        const auto& logo = Layout::LogoBox;
        Kolvaro::Logo::Image1().Draw(
            painter, QRectF(logo.X * 1200, logo.Y * 1200, logo.Width * 1200, logo.Height * 1200));
    }
    return 0;
}
