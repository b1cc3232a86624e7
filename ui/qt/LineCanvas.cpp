#include "ui/qt/LineCanvas.h"

#include <QPainter>
#include <QPen>

#include "ui/form/Form1.h"
#include "ui/form/Form1Layout.h"

namespace Kolvaro {

LineCanvas::LineCanvas(const Form1& form, TwipsScale scale, QWidget* parent)
    : QWidget(parent), Form(form), Scale(scale) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0)); // thin: one pixel
    for (const LineLayout& line : Layout::Lines())
        if (Form.Visible(line.Id))
            painter.drawLine(Scale.X(line.X1), Scale.Y(line.Y1), Scale.X(line.X2),
                             Scale.Y(line.Y2));
}

} // namespace Kolvaro
