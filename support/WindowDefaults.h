#pragma once

class QWidget;

// A form's window state and bounds, kept per user in one registry key per kind of form:
// kWindowDefaultsKey followed by the form's class name, or "TformRefProvider" for a form
// whose caption starts with "Referring Provid". Values "State" (1 maximized, 2 minimized,
// 3 normal), "Left", "Top", "Height" and "Width", all 32-bit integers; the bounds are the
// outer ones, frame included.
inline constexpr const char* kWindowDefaultsKey = "Software\\Corvanta\\Varnholt\\Window Defaults\\";

// Creates the key when missing. A key that cannot be opened or created stores nothing, quietly;
// a write refused after the open raises platform::ERegistryException "Failed to set data for
// '%s'", keeping the values written before it.
void SaveWindowDefaults(const QWidget& form);

// Applies the stored values in the order above, each right after its read, and stops quietly
// at the first one that is missing or not an integer. A maximized window keeps its bounds; a
// stored minimized state is applied after the bounds. Never creates the key, never raises.
void RestoreWindowDefaults(QWidget& form);
