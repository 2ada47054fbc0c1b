// The desktop game: a window, the desktop activity, and the files that lie beside the program.
#include "Host/Desktop/Launcher.h"

int main(int argc, char** argv) {
    return quintrel::RunDesktopGame(argc, argv);
}
