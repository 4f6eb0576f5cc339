/*
 * Starts the viewer with no hook before the main window is shown.
 */
#include "ViewerRun.h"

int main(int argc, char** argv)
{
    return runViewer(argc, argv);
}
