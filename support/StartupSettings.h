#pragma once

// Process-wide settings that the program's start-up fixes before any form exists.

// Dates are written "m/d/yyyy" (with the user's date separator) and a year of one or two
// digits is read into the hundred years that begin 50 years back.
void StartupDateSettings();

// Makes the grid's indicator button, TwwIButton, known to form loading by its name.
void RegisterGridButton();
