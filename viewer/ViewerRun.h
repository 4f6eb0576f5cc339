#pragma once

#include <functional>

class TformView;

// The viewer's run from start to end: its application, settings and forms, the main window
// shown and active, then what the application still owns freed. `beforeShow` sees the main
// window before it is first shown.
int runViewer(int argc, char** argv, const std::function<void(TformView&)>& beforeShow = {});
