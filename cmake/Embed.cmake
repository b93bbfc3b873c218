# vtx_embed(<output.cpp> FUNCTION <name> BASE <dir> FILES <file>...)
# Generates a C++ source that defines `std::span<const EmbeddedFile> <name>()`, holding every file's bytes
# under its path relative to BASE. The programs read their resources from it, never from res/ at run time.
function(vtx_embed output)
    cmake_parse_arguments(ARG "" "FUNCTION;BASE" "FILES" ${ARGN})
    set(list_file ${output}.files)
    string(REPLACE ";" "\n" content "${ARG_FILES}")
    file(WRITE ${list_file}.tmp "${content}\n")
    file(COPY_FILE ${list_file}.tmp ${list_file} ONLY_IF_DIFFERENT)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DFUNCTION=${ARG_FUNCTION} -DBASE=${ARG_BASE}
                -DLIST=${list_file} -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFiles.cmake
        DEPENDS ${ARG_FILES} ${list_file} ${PROJECT_SOURCE_DIR}/cmake/EmbedFiles.cmake
        COMMENT "Embedding resources into ${output}"
        VERBATIM)
endfunction()
