#include "menu/ModeSelection.h"

void ModeSelection::inspect(eng::Inspector& in) { in("noOfRacers", noOfRacers); }
