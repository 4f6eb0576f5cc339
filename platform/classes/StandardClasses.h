#pragma once

#include "ComponentClass.h"

namespace platform {

// The class library's own classes as form loading knows them. Only TControl publishes
// properties of its own: Left, Top, Width, Height (always stored) and Visible (default true).
const ComponentClass& TPersistentClass();
const ComponentClass& TComponentClass();
const ComponentClass& TControlClass();
const ComponentClass& TGraphicControlClass();
const ComponentClass& TWinControlClass();
const ComponentClass& TCustomControlClass();
const ComponentClass& TCustomPanelClass();
const ComponentClass& TCustomLabelClass();
const ComponentClass& TSpeedButtonClass();

} // namespace platform
