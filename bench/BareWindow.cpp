// The floor under the main window's start: a bare Qt window of the main window's size
// (640 x 520), shown and painted, with nothing in it.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setFixedSize(640, 520);
    window.show();
    return app.exec();
}
