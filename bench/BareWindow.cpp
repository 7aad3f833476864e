// The yardstick of bench/startup.sh: a bare Qt window with a Japanese label
// in IPAGothic and Qt's Japanese translator installed.
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication Application(argc, argv);
    QTranslator Japanese;
    if (Japanese.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&Japanese);
    QLabel Label(QStringLiteral("ﾗｲﾌﾞﾗﾘ情報"));
    Label.setFont(QFont(QStringLiteral("IPAGothic")));
    Label.setWindowTitle(QStringLiteral("Bare window"));
    Label.resize(711, 408);
    Label.show();
    return Application.exec();
}
