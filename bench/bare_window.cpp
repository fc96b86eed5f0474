// The floor for start-up figures: a bare Qt 6 program that shows one empty 948 x 640
// window at once.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(948, 640);
    window.show();
    return QApplication::exec();
}
