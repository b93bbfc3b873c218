# Script mode: fails when clang-format (CLANG_FORMAT, with the repository's .clang-format) would change a
# tracked C++ file below SOURCE_DIR, and lists them. The tracked files are git's; outside a clone, every
# .h and .cpp file below src/, tests/ and bench/.
cmake_minimum_required(VERSION 3.25)

set(files "")
find_program(GIT git)
if(GIT AND EXISTS "${SOURCE_DIR}/.git")
    execute_process(COMMAND ${GIT} ls-files -- "*.h" "*.cpp"
        WORKING_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE listed RESULT_VARIABLE result)
    if(result EQUAL 0)
        string(REGEX REPLACE "\n$" "" listed "${listed}")
        string(REPLACE "\n" ";" files "${listed}")
    endif()
endif()
if(NOT files)
    file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp"
        "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/bench/*.h" "${SOURCE_DIR}/bench/*.cpp")
endif()
list(SORT files)

# One clang-format run per batch of files; it names each file it would change in its diagnostics.
set(unformatted "")
list(LENGTH files count)
set(batch_size 200)
set(first 0)
while(first LESS count)
    list(SUBLIST files ${first} ${batch_size} batch)
    math(EXPR first "${first} + ${batch_size}")
    execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror --style=file ${batch}
        WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE diagnostics)
    if(result EQUAL 0)
        continue()
    endif()
    string(REGEX MATCHALL "(^|\n)[^\n:]+:[0-9]+:[0-9]+: (error|warning):" hits "${diagnostics}")
    foreach(hit IN LISTS hits)
        string(REGEX REPLACE "^\n?([^:]+):.*" "\\1" name "${hit}")
        list(APPEND unformatted "${name}")
    endforeach()
    if(NOT hits)
        message(FATAL_ERROR "clang-format failed:\n${diagnostics}")
    endif()
endwhile()
list(REMOVE_DUPLICATES unformatted)
if(unformatted)
    list(LENGTH unformatted count)
    list(JOIN unformatted "\n  " text)
    message(FATAL_ERROR "clang-format would change ${count} file(s) (run clang-format -i on them):\n  ${text}")
endif()
