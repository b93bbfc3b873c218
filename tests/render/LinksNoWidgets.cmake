# Script mode: fails when the program PROGRAM loads Qt's widget library (or the print support, which
# brings it), directly or through another library: the command-line tool draws with QtGui alone.
cmake_minimum_required(VERSION 3.25)

file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES "${PROGRAM}"
    RESOLVED_DEPENDENCIES_VAR resolved
    UNRESOLVED_DEPENDENCIES_VAR unresolved)
set(widgets ${resolved} ${unresolved})
list(FILTER widgets INCLUDE REGEX "Qt[0-9]*(Widgets|PrintSupport)")
if(widgets)
    list(JOIN widgets "\n  " text)
    message(FATAL_ERROR "${PROGRAM} loads:\n  ${text}")
endif()
set(gui ${resolved})
list(FILTER gui INCLUDE REGEX "Qt[0-9]*Gui")
if(NOT gui)
    message(FATAL_ERROR "${PROGRAM} does not load QtGui: the check looks at the wrong program")
endif()
