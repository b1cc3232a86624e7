// The application's style with the menu bar's extension arrow given when the button is first
// shown: no image-format plug-in loaded while the menus fit, the style's own arrow once they
// do not, and the style otherwise as Qt chose it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

#include "tests/support/QtTestEnvironment.h"
#include "ui/qt/ExtensionIconStyle.h"

namespace Kolvaro {
namespace {

using namespace Testing;

const auto* const Environment = RegisterQtTestEnvironment<QApplication>();

// Whether the process has mapped one of Qt's image-format plug-ins (libqgif.so, libqjpeg.so …).
bool ImageFormatPluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// A window of the main window's size with menus whose titles fit it, or not.
std::unique_ptr<QMainWindow> WindowWithMenus(int width) {
    auto window = std::make_unique<QMainWindow>();
    window->setFixedSize(width, 200);
    for (const char* title : {"&File", "&Edit", "&View", "&Options", "&Help"})
        window->menuBar()->addMenu(QString::fromLatin1(title));
    return window;
}

// The name of the style Qt chose, whether or not the proxy is installed.
QString ChosenStyleName() {
    const auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    return proxy != nullptr ? proxy->baseStyle()->name() : QApplication::style()->name();
}

QToolButton* Extension(QMainWindow& window) {
    return window.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
}

// The images of an icon at the sizes and in the modes a tool button draws.
std::vector<QImage> ImagesOf(const QIcon& icon) {
    std::vector<QImage> images;
    for (const int side : {12, 16, 24, 32})
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
            images.push_back(icon.pixmap(QSize(side, side), mode).toImage());
    return images;
}

TEST(ExtensionIconStyle, KeepsTheStyleQtChose) {
    const QString name = QApplication::style()->name();
    const QPalette palette = QApplication::palette();
    InstallExtensionIconStyle();
    QStyle* installed = QApplication::style();
    InstallExtensionIconStyle(); // a second call changes nothing
    EXPECT_EQ(QApplication::style(), installed);
    EXPECT_EQ(ChosenStyleName(), name);
    EXPECT_EQ(QApplication::palette(), palette);
    // Other icons come from the style Qt chose, unchanged.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton,
          QStyle::SP_ToolBarVerticalExtensionButton})
        EXPECT_EQ(ImagesOf(QApplication::style()->standardIcon(which)),
                  ImagesOf(plain->standardIcon(which)))
            << which;
}

TEST(ExtensionIconStyle, NoImagePluginWhileTheMenusFit) {
    if (ImageFormatPluginLoaded())
        GTEST_SKIP() << "an earlier test in this process loaded an image-format plug-in";
    InstallExtensionIconStyle();
    const auto window = WindowWithMenus(640);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->grab(); // painted
    ASSERT_NE(Extension(*window), nullptr);
    EXPECT_FALSE(Extension(*window)->isVisible());
    EXPECT_TRUE(Extension(*window)->icon().isNull());
    EXPECT_FALSE(ImageFormatPluginLoaded());
}

TEST(ExtensionIconStyle, TheStylesOwnArrowOnceTheMenusOutgrowTheWindow) {
    InstallExtensionIconStyle();
    const QString name = ChosenStyleName();
    const auto window = WindowWithMenus(90);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QToolButton* extension = Extension(*window);
    ASSERT_NE(extension, nullptr);
    ASSERT_TRUE(extension->isVisible());
    ASSERT_FALSE(extension->icon().isNull());
    // The arrow Qt's own style gives a menu bar, asked for as the menu bar asks.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
    EXPECT_EQ(ImagesOf(extension->icon()),
              ImagesOf(plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr,
                                           window->menuBar())));
    // And it stays through a hide and a show, and through a change of style while shown.
    window->setFixedSize(640, 200);
    QTest::qWait(0);
    window->setFixedSize(90, 200);
    QTest::qWait(0);
    EXPECT_FALSE(extension->icon().isNull());
    window->menuBar()->setStyleSheet(QStringLiteral("QMenuBar { spacing: 3px; }"));
    QTest::qWait(0);
    ASSERT_TRUE(extension->isVisible());
    EXPECT_FALSE(extension->icon().isNull());
}

} // namespace
} // namespace Kolvaro
