#include "ApplicationIdentity.h"

#include "ApplicationTitle.h"

#include <QApplication>
#include <QIcon>

void PresentAsQuenteb()
{
    // The icons are compiled into the library; its resources start here.
    Q_INIT_RESOURCE(quenteb);
    QApplication::setApplicationName(ApplicationTitle);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quenteb.quenteb"));
    QIcon Icon;
    for (const char* Name : {":/icons/quenteb-48.png", ":/icons/quenteb-256.png"}) Icon.addFile(QString::fromLatin1(Name));
    QApplication::setWindowIcon(Icon);
}
