#pragma once

// "Copiar a:": copying the settings of one car's page to another car, and the popup that offers it.

#include "sheet/SheetPageKind.h"

#include <string>
#include <vector>

class JobConfig;

/// The popup's commands: car N is kCopyToCarCommand + N.
inline constexpr int kCopyToCarCommand = 34000;

/// One entry of the "Copiar a:" popup.
struct CarCopyMenuEntry
{
    enum class Kind
    {
        Heading, ///< "Copiar a:", disabled and bold
        Separator,
        Car, ///< "Cabina %d", command kCopyToCarCommand + car
    };

    Kind kind = Kind::Car;
    std::string text;
    int command = 0;
    bool enabled = true;

    bool operator==(const CarCopyMenuEntry&) const = default;
};

/// The popup of a right click on a page of car `clickedCar`: the heading, a separator, then one entry for
/// each car 1 to `carCount`, the clicked car's greyed.
std::vector<CarCopyMenuEntry> CarCopyMenu(int carCount, int clickedCar);

/// The car a popup command names, 0 for a command that is not one of the popup's.
int CarOfCopyCommand(int command);

/// Copies from car controller `fromCar` to `toCar` (1 to 6) what the clicked page of a car edits:
/// - the car's own page: the whole car controller, the target keeping its "Número de cabina" (and the
///   "Función" the installation gives it);
/// - "Relés": "Salidas", the target keeping its auxiliary output model, function and indicator output;
/// - "Paradas": "Accesos habilitados" and both "Llamadas eliminadas" lists;
/// - "Tiempos", "Puerta", "Estaciones", "Parámetros auxiliares": that section;
/// - "Avanzada": "Avanzada", and the auxiliary output model, function and indicator output of "Salidas".
/// Values are copied with CopyValue (the changed ones marked); returns how many changed. Nothing for a page
/// that is not a car's, or when both cars are the same.
int CopyCarSettings(JobConfig& job, SheetPageKind clickedPage, int fromCar, int toCar);
