// The launch benchmark's floor: a process that shows a bare window of the
// size given (bare_window W H) and reports its first paint.
#include <cstdlib>

#include <QApplication>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 640;
    const int height = argc > 2 ? std::atoi(argv[2]) : 480;
    probe::FirstPaint watch([] { return true; });
    app.installEventFilter(&watch);
    QWidget bare;
    bare.resize(width, height);
    bare.show();
    return app.exec();
}
