// The floor under the main window's start: a bare Qt window of the main window's size
// (640 x 520), shown and painted, with nothing in it; with --label, one line of text in it, so
// that the font database is set up and a font loaded as for any window that shows text.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstring>

int main(int argc, char* argv[]) {
    const bool label = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    QApplication app(argc, argv);
    QMainWindow window;
    window.setFixedSize(640, 520);
    if (label)
        window.setCentralWidget(new QLabel(QStringLiteral("Hydraulic conductivity"), &window));
    window.show();
    return app.exec();
}
