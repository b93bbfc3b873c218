// vtx73ctl: the command-line face of the configurator, for batch work, scripting, the controller
// simulator and diagnostics. It parses its arguments and calls the layers; nothing more.

#include "CtlCommands.h"

int main(int argc, char** argv)
{
    return RunCtl(argc, argv);
}
