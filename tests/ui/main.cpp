#include <QApplication>

#include <cstring>

int RunMainWindowTest(int argc, char** argv);
int RunCatalogueTest(int argc, char** argv);
int RunLanguageTest(int argc, char** argv);

// As QTEST_MAIN, for each test class in turn, or for the one named first
// (with QtTest's own arguments after it). The same wherever it runs:
// headless unless a platform is asked for, on a 1920 x 1080 screen, and in
// German whatever the caller's locale, so that the figures show the
// locale's thousands separator (".") is the one used.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUENTEB_TEST_SCREEN);
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication Application(argc, argv);
    Application.setAttribute(Qt::AA_Use96Dpi, true);
    const struct {
        const char* Name;
        int (*Run)(int, char**);
    } Classes[] = {{"MainWindowTest", RunMainWindowTest}, {"CatalogueTest", RunCatalogueTest}, {"LanguageTest", RunLanguageTest}};
    for (const auto& Class : Classes)
        if (argc > 1 && std::strcmp(argv[1], Class.Name) == 0) {
            argv[1] = argv[0];
            return Class.Run(argc - 1, argv + 1);
        }
    int Failed = 0;
    for (const auto& Class : Classes) Failed += Class.Run(argc, argv);
    return Failed;
}
