# Script mode: fails when the command-line tool PROGRAM loads QtGui or Qt's widget library (or the print
# support, which brings it), directly or through another library, or when its PDF module MODULE loads the
# widgets: the tool starts on QtCore alone and opens the module, which draws with QtGui, for PDFs only.
cmake_minimum_required(VERSION 3.25)

function(loaded_libraries binary kind out)
    file(GET_RUNTIME_DEPENDENCIES ${kind} "${binary}"
        RESOLVED_DEPENDENCIES_VAR resolved
        UNRESOLVED_DEPENDENCIES_VAR unresolved)
    set(${out} ${resolved} ${unresolved} PARENT_SCOPE)
endfunction()

function(require_none libraries regex binary)
    list(FILTER libraries INCLUDE REGEX "${regex}")
    if(libraries)
        list(JOIN libraries "\n  " text)
        message(FATAL_ERROR "${binary} loads:\n  ${text}")
    endif()
endfunction()

function(require_some libraries regex binary)
    list(FILTER libraries INCLUDE REGEX "${regex}")
    if(NOT libraries)
        message(FATAL_ERROR "${binary} does not load ${regex}: the check looks at the wrong file")
    endif()
endfunction()

loaded_libraries("${PROGRAM}" EXECUTABLES tool)
require_none("${tool}" "Qt[0-9]*(Gui|Widgets|PrintSupport)" "${PROGRAM}")
require_some("${tool}" "Qt[0-9]*Core" "${PROGRAM}")

loaded_libraries("${MODULE}" MODULES module)
require_none("${module}" "Qt[0-9]*(Widgets|PrintSupport)" "${MODULE}")
require_some("${module}" "Qt[0-9]*Gui" "${MODULE}")
