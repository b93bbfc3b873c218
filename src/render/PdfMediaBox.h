#pragma once

#include <QByteArray>
#include <QSizeF>

/// Qt writes a PDF page's size in whole points (a label of 85 mm comes out 85.02 mm wide). This gives
/// every page box of a PDF written by Qt the true size `points` (width and height in points), in place:
/// the box keeps its top left corner, where Qt's drawing is anchored, and takes no more characters than
/// Qt's own, so that the file's cross-reference offsets stay right. Returns the number of boxes
/// changed; 0 when none was found or one did not have room (the PDF then stays as Qt wrote it).
int SetTruePageSize(QByteArray& pdf, QSizeF points);
