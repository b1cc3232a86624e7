#include "ui/qt/QtWindowSystem.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "calc/CalcWindow.h"
#include "calc/MessageBoxCode.h"
#include "twips/qt/QtScreenTwips.h"

namespace Kolvaro {
namespace {

QMessageBox::Icon IconOf(int style) {
    switch (style & 0x70) {
    case 16:
        return QMessageBox::Critical;
    case MessageBoxCode::Question:
        return QMessageBox::Question;
    case MessageBoxCode::Exclamation:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// A window manager writes the title in the frame beside its icon and buttons; a box narrower
// than that shows the title cut short ("CLEAR...UTS?"). Room for about ten buttons' worth.
void KeepTitleWhole(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 10 * metrics.height();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

int QtWindowSystem::ShowMessageBox(const std::string& text, const std::string& title, int style) {
    QMessageBox box(DialogParent);
    box.setWindowTitle(QString::fromStdString(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text).replace("\r\n", "\n"));
    box.setIcon(IconOf(style));
    const bool secondDefault = (style & 0x300) == MessageBoxCode::DefaultButton2;
    const bool thirdDefault = (style & 0x300) == MessageBoxCode::DefaultButton3;
    if ((style & 0x7) == MessageBoxCode::YesNo) {
        QPushButton* yes = box.addButton(QMessageBox::Yes);
        QPushButton* no = box.addButton(QMessageBox::No);
        box.setDefaultButton(secondDefault ? no : yes);
        box.setEscapeButton(no);
    } else if ((style & 0x7) == MessageBoxCode::YesNoCancel) {
        QPushButton* yes = box.addButton(QMessageBox::Yes);
        QPushButton* no = box.addButton(QMessageBox::No);
        QPushButton* cancel = box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(thirdDefault ? cancel : secondDefault ? no : yes);
        box.setEscapeButton(cancel);
    } else {
        box.setDefaultButton(box.addButton(QMessageBox::Ok));
    }
    KeepTitleWhole(box);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return MessageBoxCode::AnswerYes;
    case QMessageBox::No:
        return MessageBoxCode::AnswerNo;
    case QMessageBox::Cancel:
        return MessageBoxCode::AnswerCancel;
    default:
        return MessageBoxCode::AnswerOk;
    }
}

void QtWindowSystem::Beep() {
    QApplication::beep();
}

TwipsSize QtWindowSystem::ScreenSize() const {
    return ScreenSizeOf(DialogParent ? DialogParent->screen() : QGuiApplication::primaryScreen());
}

void QtWindowSystem::EndProgram() {
    if (Ending)
        return;
    Ending = true;
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

} // namespace Kolvaro
