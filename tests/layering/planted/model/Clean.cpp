// Clean: the model includes the layer below it and a header beside it.
#include "Beside.h"

#include "model/ConfigTree.h"
#include "support/Edition.h"

#include <string>
