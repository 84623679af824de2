#include "kit/application.h"

#include <QApplication>

namespace kit {

int runApplication(int& argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName("hlx");
    // No window is built yet: start Qt and leave the loop at once.
    QMetaObject::invokeMethod(&app, &QApplication::quit, Qt::QueuedConnection);
    return app.exec();
}

} // namespace kit
