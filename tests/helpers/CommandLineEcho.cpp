// Starts the application object as the viewer does and prints what became of its arguments:
// the layout direction Qt chose, then ParamCount and each ParamStr, one a line.
#include "platform/app/TApplication.h"

#include <cstdio>

int main(int argc, char** argv)
{
    platform::QtApplication application(argc, argv);
    const platform::TApplication& viewer = platform::TApplication::instance();
    std::printf("%s\n", application.layoutDirection() == Qt::RightToLeft ? "right to left" : "left to right");
    std::printf("%d\n", viewer.ParamCount());
    for (int i = 1; i <= viewer.ParamCount(); ++i)
        std::printf("%s\n", viewer.ParamStr(i).toLocal8Bit().constData());
    return 0;
}
