// Planted: the rendering folder includes a widget; its QtGui header and the labels below are fine.
#include "labels/CFigura.h"

#include <QDialog>
#include <QPainter>
