// The launch benchmark's floor: a process that shows a bare window of the
// size given (bare_window W H) and reports its first paint. It is the least a
// launch to a drawn launcher does: the process and the toolkit's libraries
// loaded, the application object and its platform made, one top-level window
// of the launcher's size shown and painted, and the report made the same way
// as the program's. Everything the launcher draws inside that window (its
// controls, pictures and texts) and everything the program reads to draw it
// is the program's own work, measured against this.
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
