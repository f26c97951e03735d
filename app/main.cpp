#include "Accessibility.h"
#include "DesktopScale.h"
#include "ProgramIcon.h"
#include "TForm1.h"
#include "WindowDestroyedWatch.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

int main(int argc, char* argv[]) {
    // The window is laid out in pixels and scaled by whole factors only, by the
    // program itself (DesktopScale.h).
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    const std::optional<double> askedScale = DesktopScale::TakeFactorFromEnvironment();

    // The program has no command line: only its own name is passed on, so that
    // none of the toolkit's options changes what it does either.
    char fallbackName[] = "quersolt";
    char* programName[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
    int programArgumentCount = 1;

    QApplication application(programArgumentCount, programName);
    QApplication::setApplicationName(QStringLiteral("Quersolt"));
    QApplication::setDesktopFileName(QStringLiteral("quersolt"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(DrawProgramIcon())));
    Accessibility::Install();

    const QScreen* screen = QGuiApplication::primaryScreen();
    const int scale =
        DesktopScale::WholeFactor(DesktopScale::DesktopFactor(askedScale, screen),
                                  QSize(TForm1::ClientWidth, TForm1::ClientHeight),
                                  screen != nullptr ? screen->availableGeometry().size() : QSize());

    TForm1 Form1(nullptr, FormHost::FrameHold, scale);
    WindowDestroyedWatch destroyedWatch(Form1);
    application.installNativeEventFilter(&destroyedWatch);
    Form1.show();
    return application.exec();
}
