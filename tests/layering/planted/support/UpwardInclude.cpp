// Planted: the lowest layer includes the model above it.
#include "model/ConfigTree.h"
#include "support/Edition.h"
