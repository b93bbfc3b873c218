#pragma once

// The rules of the sheet's general page ("Configuración general") on the working copy: what its lists
// hold, which of its controls the edition allows, and what storing the page does to the rest of the job.
// The page binds its controls to the parameters; after storing them it calls SaveGeneralPage.

#include "sheet/SheetListItem.h"
#include "support/Edition.h"

#include <vector>

class JobConfig;

/// The "Tipo de despacho" list: the four dispatch types, or only the two selective ones in edition MDX,
/// each with the value it stores as its data (the list index, plus 2 in MDX).
std::vector<SheetListItem> DispatchTypeItems(Edition edition);
/// The list index that shows `value` of "Tipo de despacho", -1 when the edition's list does not hold it.
int DispatchTypeIndex(Edition edition, int value);
/// The value the list's `index` stores.
int DispatchTypeValue(Edition edition, int index);

/// Which of the page's controls are enabled for the working copy as it stands.
struct GeneralPageEnabling
{
    bool carCount = true;               ///< "Cant. de cabinas:" (not in MDX)
    bool externalCalls = true;          ///< "Controlador de llamadas externas": only with a coordinator
    bool independentHallButtons = true; ///< not in MDX, nor while "Funcionamiento interbloqueado" is set
    bool interlocked = true;            ///< "Funcionamiento interbloqueado" (not in MDX)
};
GeneralPageEnabling GeneralPageEnabled(const JobConfig& job);

/// The smallest number of cars that needs the group coordinator.
inline constexpr int kCarsForCoordinator = 3;

/// The installation rules of the page: "Con Coordinador" exactly with three cars or more; the
/// external-call controller only with a coordinator (else cleared); interlocked operation clears the
/// independent hall buttons. Returns the number of values changed.
int ApplyInstallationRules(JobConfig& job);

/// The stop count changed from `oldStopCount` to the job's "Cantidad de paradas": the coordinator's
/// per-stop flags of the old count are cleared and those of the new one set (no up call at the top stop,
/// no down call at the bottom one), every car's hoistway spans the whole building, and the per-stop
/// entries of every car controller's "Accesos habilitados" and both "Llamadas eliminadas" lists take their
/// defaults. Nothing happens when the count did not change.
void ApplyStopCountChange(JobConfig& job, int oldStopCount);

/// In edition MDX, every car controller's "Configuración de bornes" follows "Tipo de despacho": 1 for the
/// up-and-down selective collective (3), else 0. Nothing in the other editions.
void ApplyTerminalLayoutFromDispatch(JobConfig& job);

/// What storing the page does after its controls are stored: the installation rules, the stop-count
/// change against the count the page started with, the terminal layouts of MDX.
void SaveGeneralPage(JobConfig& job, int stopCountAtOpening);
