# Script mode: installs the build BUILD_DIR under the fresh prefix PREFIX, then has the installed
# vtx73ctl write a new job and a label PDF from a folder outside both: it must find its definition file and
# its PDF module in the prefix.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE error)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${error}")
endif()

file(MAKE_DIRECTORY "${PREFIX}/work")
execute_process(COMMAND "${PREFIX}/bin/vtx73ctl" new --number 5 -o "${PREFIX}/work/x.e73"
    WORKING_DIRECTORY "${PREFIX}/work"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT result EQUAL 0 OR NOT EXISTS "${PREFIX}/work/x.e73")
    message(FATAL_ERROR "the installed vtx73ctl could not write a new job (exit ${result}):\n${output}${error}")
endif()
execute_process(COMMAND "${PREFIX}/bin/vtx73ctl" label --controller car1 --format pdf -o "${PREFIX}/work/x.pdf"
                        "${PREFIX}/work/x.e73"
    WORKING_DIRECTORY "${PREFIX}/work"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT result EQUAL 0 OR NOT EXISTS "${PREFIX}/work/x.pdf")
    message(FATAL_ERROR "the installed vtx73ctl could not write a label PDF (exit ${result}):\n${output}${error}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
