#include "resources/pictures/Pictures.h"
#include "ui/information/qt/InformationWindowWidget.h"
#include "ui/information/qt/PictureHolder.h"
#include "ui/information/qt/QtInformationWindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace Kolvaro {
namespace {

using Id = InformationWindowId;

constexpr Id AllWindows[] = {Id::Background, Id::Instruct, Id::Appendix, Id::Disclaimer, Id::About};

QPoint LoadStepPosition(const InformationWindows& model, Id id) {
    const TwipsScale scale = PrimaryScreenScale();
    return {scale.X(model.State(id).Left), scale.Y(model.State(id).Top)};
}

bool SameImage(const QIcon& a, const QIcon& b) {
    return a.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32) ==
           b.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool FullyTransparent(const QIcon& icon) {
    const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

TEST(InformationWindowsAdapter, AllFiveAppearAsModelessFixedToolWindows) {
    QtInformationWindows windows;
    windows.Model().HideInformationWindows(); // as the main window's start-up does
    for (Id id : AllWindows)
        EXPECT_EQ(windows.Window(id) == nullptr, id == Id::Appendix);

    HelpWindows& help = windows.Help();
    help.ShowBackground();
    help.ShowInstructions();
    help.ShowAppendix();
    help.ShowDisclaimer();
    help.ShowAbout();
    QCoreApplication::processEvents();

    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << "nothing blocks the main window";
    for (Id id : AllWindows) {
        const InformationWindowData& layout = InformationWindowLayout(id);
        SCOPED_TRACE(std::string(layout.Name));
        InformationWindowWidget* widget = windows.Window(id);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->isVisible());
        EXPECT_TRUE(widget->isWindow());
        EXPECT_EQ(widget->windowModality(), Qt::NonModal);
        EXPECT_EQ(widget->windowTitle().toStdString(), std::string(layout.Caption));
        const Qt::WindowFlags flags = widget->windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool) << "no task-bar entry";
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(widget->minimumSize(), widget->maximumSize()) << "not resizable";
        EXPECT_FALSE(widget->testAttribute(Qt::WA_QuitOnClose));
        EXPECT_EQ(widget->pos(), LoadStepPosition(windows.Model(), id));
        EXPECT_TRUE(widget->Image1()->HasPicture());

        QPushButton* ok = widget->Button(0);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        EXPECT_EQ(widget->focusWidget(), ok) << "OKButton has the focus on first opening";
        for (int i = 0; i < widget->ButtonCount(); ++i) {
            EXPECT_FALSE(widget->Button(i)->autoDefault());
            EXPECT_FALSE(widget->Button(i)->isDefault());
            EXPECT_EQ(widget->Button(i)->size(),
                      QSize(PrimaryScreenScale().X(InformationButtonWidth),
                            PrimaryScreenScale().Y(InformationButtonHeight)));
        }
        if (layout.HasIcon)
            EXPECT_TRUE(SameImage(widget->windowIcon(), WindowIcon()));
        else
            EXPECT_TRUE(FullyTransparent(widget->windowIcon()));
    }

    InformationWindowWidget* instruct = windows.Window(Id::Instruct);
    EXPECT_EQ(instruct->Button(1)->text(), QStringLiteral("Appendix"));
    EXPECT_EQ(instruct->Button(0)->nextInFocusChain(), instruct->Button(1)) << "tab order";
}

TEST(InformationWindowsAdapter, OKHidesAndTheWindowReopensWhereTheUserLeftIt) {
    QtInformationWindows windows;
    windows.Help().ShowBackground();
    QPointer<InformationWindowWidget> widget = windows.Window(Id::Background);
    ASSERT_TRUE(widget);
    widget->move(widget->pos() + QPoint(37, -23)); // as the user dragging it
    QCoreApplication::processEvents();
    const QPoint moved = widget->pos();

    widget->Button(0)->click();
    EXPECT_FALSE(widget->isVisible());
    EXPECT_FALSE(windows.Model().State(Id::Background).Visible);

    windows.Help().ShowBackground();
    ASSERT_TRUE(widget) << "hidden, not destroyed";
    EXPECT_EQ(windows.Window(Id::Background), widget.data());
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(widget->pos(), moved);
}

TEST(InformationWindowsAdapter, TheAppendixButtonLeadsOnAndTheCloseBoxDiscards) {
    QtInformationWindows windows;
    windows.Help().ShowInstructions();
    QPointer<InformationWindowWidget> instruct = windows.Window(Id::Instruct);
    ASSERT_TRUE(instruct);
    const QPoint centred = instruct->pos();

    instruct->Button(1)->click();
    EXPECT_FALSE(instruct->isVisible());
    ASSERT_NE(windows.Window(Id::Appendix), nullptr);
    EXPECT_TRUE(windows.Window(Id::Appendix)->isVisible());

    windows.Help().ShowInstructions();
    instruct->move(centred + QPoint(50, 50));
    QCoreApplication::processEvents();
    instruct->close(); // the title bar's close box
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(instruct) << "discarded";
    EXPECT_EQ(windows.Window(Id::Instruct), nullptr);
    EXPECT_TRUE(windows.Window(Id::Appendix)->isVisible());

    windows.Help().ShowInstructions();
    InformationWindowWidget* again = windows.Window(Id::Instruct);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->pos(), centred) << "created, sized and centred anew";
    EXPECT_EQ(again->focusWidget(), again->Button(0));
}

// No button is the default: Enter and Return press the focused button, as Space does; Esc
// does nothing.
TEST(InformationWindowsAdapter, EnterPressesTheFocusedButtonAndEscDoesNothing) {
    QtInformationWindows windows;
    windows.Help().ShowInstructions();
    QPointer<InformationWindowWidget> instruct = windows.Window(Id::Instruct);
    ASSERT_TRUE(instruct);
    QTest::keyClick(instruct->Button(0), Qt::Key_Escape);
    EXPECT_TRUE(instruct->isVisible()) << "Esc";

    QTest::keyClick(instruct->Button(1), Qt::Key_Return); // Appendix
    EXPECT_FALSE(instruct->isVisible());
    InformationWindowWidget* appendix = windows.Window(Id::Appendix);
    ASSERT_NE(appendix, nullptr);
    EXPECT_TRUE(appendix->isVisible());
    EXPECT_EQ(appendix->focusWidget(), appendix->Button(0));

    QTest::keyClick(appendix->Button(0), Qt::Key_Enter, Qt::KeypadModifier); // OK
    EXPECT_FALSE(appendix->isVisible());
    EXPECT_FALSE(windows.Model().State(Id::Appendix).Visible);
    EXPECT_FALSE(instruct->isVisible()) << "OK does not bring Instructions back";

    windows.Help().ShowAbout();
    InformationWindowWidget* about = windows.Window(Id::About);
    QTest::keyClick(about->Button(0), Qt::Key_Escape);
    EXPECT_TRUE(about->isVisible()) << "Esc";
    QTest::keyClick(about->Button(0), Qt::Key_Return);
    EXPECT_FALSE(about->isVisible());
}

// The buttons use the main window's font, in which every caption keeps the style's margin to
// the frame at the layout's size; a wider font widens a crowded button about its centre.
TEST(InformationWindowsAdapter, ButtonCaptionsKeepClearOfTheirFrames) {
    QtInformationWindows windows;
    windows.Help().ShowInstructions();
    const QFont programFont = QApplication::font();
    EXPECT_EQ(programFont.family(), QStringLiteral("Liberation Sans"));
    const TwipsScale scale = PrimaryScreenScale();
    const QRect layoutBounds(scale.X(4560), scale.Y(6660), scale.X(InformationButtonWidth),
                             scale.Y(InformationButtonHeight));
    const auto clearance = [](const QPushButton& button) {
        const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
        return button.width() - button.fontMetrics().horizontalAdvance(button.text()) - 2 * margin;
    };
    QPushButton* appendix = windows.Window(Id::Instruct)->Button(1);
    EXPECT_EQ(QFontInfo(appendix->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(appendix->geometry(), layoutBounds);
    EXPECT_GE(clearance(*appendix), 0);

    QFont wide = programFont;
    wide.setPointSizeF(programFont.pointSizeF() * 1.6);
    QApplication::setFont(wide);
    InformationWindowWidget crowded(InformationWindowLayout(Id::Instruct));
    QPushButton* grown = crowded.Button(1);
    EXPECT_GT(grown->width(), layoutBounds.width());
    EXPECT_GE(clearance(*grown), 0);
    EXPECT_LE(clearance(*grown), 1);
    EXPECT_NEAR(grown->geometry().center().x(), layoutBounds.center().x(), 1);
    EXPECT_EQ(grown->geometry().top(), layoutBounds.top());
    EXPECT_EQ(grown->height(), layoutBounds.height());
    QApplication::setFont(programFont);
}

// A screen reader reads the words of each picture: its first line as the holder's name, all
// of them, line by line, as its description.
TEST(InformationWindowsAdapter, ScreenReadersReadThePicturesWords) {
    QtInformationWindows windows;
    windows.Help().ShowInstructions();
    windows.Help().ShowAppendix();
    const PictureHolder* instruct = windows.Window(Id::Instruct)->Image1();
    EXPECT_EQ(instruct->accessibleName(),
              QStringLiteral("The one page entry form is straightforward and easy to use:"));
    const QStringList lines = instruct->accessibleDescription().split(u'\n');
    ASSERT_EQ(lines.size(), 16); // the heading, nine items on fifteen lines
    EXPECT_EQ(lines[1], QStringLiteral("- The company name, the address and the sample "
                                       "information (ID, interval and date) may"));
    const QString appendix = windows.Window(Id::Appendix)->Image1()->accessibleDescription();
    EXPECT_TRUE(appendix.startsWith(
        QStringLiteral("Compaction Factors recommended by the Hazen Method:\n")));
    EXPECT_TRUE(appendix.contains(QStringLiteral("\n120 - 150 Coarse sand, well sorted, clean\n")))
        << appendix.toStdString();
}

TEST(InformationWindowsAdapter, HideInformationWindowsHidesTheRealWindows) {
    QtInformationWindows windows;
    windows.Help().ShowAppendix();
    windows.Help().ShowAbout();
    windows.Help().ShowDisclaimer();
    windows.Help().HideInformationWindows();
    EXPECT_FALSE(windows.Window(Id::About)->isVisible());
    EXPECT_FALSE(windows.Window(Id::Disclaimer)->isVisible());
    EXPECT_FALSE(windows.Window(Id::Background)->isVisible());
    EXPECT_TRUE(windows.Window(Id::Appendix)->isVisible());
}

} // namespace
} // namespace Kolvaro
