/*
 * Keeps the installed print system in a file-scope pointer; current falls back to a QtPrintSystem
 * created on first use. install only stores the pointer and never deletes it.
 */
#include "platform/printing/PrintSystem.h"

#include "platform/printing/QtPrintSystem.h"

namespace platform {
namespace {

PrintSystem* installedSystem = nullptr;

} // namespace

PrintSystem& PrintSystem::current()
{
    static QtPrintSystem printSystem;
    return installedSystem ? *installedSystem : printSystem;
}

void PrintSystem::install(PrintSystem* system)
{
    installedSystem = system;
}

} // namespace platform
