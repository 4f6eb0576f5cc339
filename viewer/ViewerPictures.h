#pragma once

#include <QIcon>

// The pictures of the main window, drawn rather than shipped as files.
namespace viewer_pictures {

QIcon windowIcon();     // a spanner and a screwdriver, 16 and 32 pixels
QIcon openDocument();   // an arrow pointing into a green book
QIcon printDocument();  // a printer
QIcon exitViewer();     // an arrow going through a door
QIcon helpBoxIcon();    // a blue "i" in a white balloon, 32 pixels
QIcon okMark();         // a green tick, 20 pixels, with a grey face for the disabled button

} // namespace viewer_pictures
