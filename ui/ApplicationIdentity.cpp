#include "ApplicationIdentity.h"

#include "ApplicationTitle.h"
#include "PngIcon.h"

#include <QApplication>

// The icons are compiled into the library; its resources start here. Out of
// the namespace: the macro declares Qt's resource function where it stands.
static void InitialiseResources() { Q_INIT_RESOURCE(quenteb); }

namespace quenteb {

void PresentAsQuenteb()
{
    InitialiseResources();
    QApplication::setApplicationName(ApplicationTitle);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quenteb.quenteb"));
    QApplication::setWindowIcon(PngIcon({QStringLiteral(":/icons/quenteb-48.png"), QStringLiteral(":/icons/quenteb-256.png")}));
}

} // namespace quenteb
