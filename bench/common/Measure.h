#pragma once

#include <functional>

namespace bench {

// Wall-clock seconds that `work` takes.
double secondsFor(const std::function<void()>& work);

// Resident memory of this process in bytes, now and at its peak; the peak can be reset so
// that it covers only what follows.
long long residentBytes();
long long peakResidentBytes();
void resetPeakResident();

// Reads the file whole into fresh memory and counts its line feeds: the least a viewer of it
// must do.
long long readAndCountLines(const char* path);

} // namespace bench
