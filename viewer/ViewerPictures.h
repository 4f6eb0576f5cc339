#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the main window, drawn rather than shipped as files.
namespace viewer_pictures {

QIcon windowIcon();     // a spanner and a screwdriver, 16 and 32 pixels

// The toolbar's pictures, 20 x 20 on a transparent background.
QPixmap openDocument();   // an arrow pointing into a green book
QPixmap printDocument();  // a printer
QPixmap exitViewer();     // an arrow going through a door

} // namespace viewer_pictures
