#pragma once

// Planted: a core folder includes a Qt header.
#include <QObject>
