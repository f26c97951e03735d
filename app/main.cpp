#include "ProgramIcon.h"
#include "TForm1.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char* argv[]) {
    // The window is laid out in pixels and is never scaled to the screen.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");

    // The program has no command line: only its own name is passed on, so that
    // none of the toolkit's options changes what it does either.
    char fallbackName[] = "quersolt";
    char* programName[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
    int programArgumentCount = 1;

    QApplication application(programArgumentCount, programName);
    QApplication::setApplicationName(QStringLiteral("Quersolt"));
    QApplication::setDesktopFileName(QStringLiteral("quersolt"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(DrawProgramIcon())));

    TForm1 Form1;
    Form1.show();
    return application.exec();
}
