#pragma once
// Draws the window's straight lines (entry-area rules and the results panel's rules) that
// the view-model shows, beneath the controls.

#include <QWidget>

#include "twips/qt/TwipsScale.h"

namespace Kolvaro {

class Form1;

class LineCanvas final : public QWidget {
public:
    LineCanvas(const Form1& form, TwipsScale scale, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Form1& Form;
    TwipsScale Scale;
};

} // namespace Kolvaro
