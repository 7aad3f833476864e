#include "ApplicationIdentity.h"

#include "ApplicationTitle.h"
#include "PngIcon.h"

#include <QApplication>

void PresentAsQuenteb()
{
    // The icons are compiled into the library; its resources start here.
    Q_INIT_RESOURCE(quenteb);
    QApplication::setApplicationName(ApplicationTitle);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quenteb.quenteb"));
    QApplication::setWindowIcon(PngIcon({QStringLiteral(":/icons/quenteb-48.png"), QStringLiteral(":/icons/quenteb-256.png")}));
}
