# Script mode: runs the layering check (CHECK, with the layering file RULES and Qt's headers QT_HEADERS)
# on the small tree beside this file, whose files each plant one kind of fault, and expects it to fail
# naming exactly the planted lines.
cmake_minimum_required(VERSION 3.25)

execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${CMAKE_CURRENT_LIST_DIR}/planted -DRULES=${RULES}
            -DQT_HEADERS=${QT_HEADERS} -P ${CHECK}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
# The message wraps no line of its list, but indents it.
string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")

set(failures "")
if(result EQUAL 0)
    list(APPEND failures "the check passed a tree with planted faults")
endif()
set(expected
    "support/UpwardInclude.cpp: includes \"model/ConfigTree.h\", but support may not include model"
    "comm/QtInCore.h: includes <QObject>, but comm uses no Qt"
    "render/WidgetInRender.cpp: includes <QDialog> of QtWidgets, but render may use QtCore QtGui only"
    "labels/UiInCore.h: includes \"ui/CMainFrame.h\", but labels may not include ui"
    "gadgets/Unlisted.h: its folder 'gadgets' has no line in the layering file")
foreach(line IN LISTS expected)
    string(FIND "${output}" "${line}" at)
    if(at EQUAL -1)
        list(APPEND failures "not reported: ${line}")
    endif()
endforeach()
# What is allowed is not reported.
foreach(clean "model/Clean.cpp" "support/Edition.h\"," "labels/CFigura.h" "<QPainter>")
    string(FIND "${output}" "${clean}" at)
    if(NOT at EQUAL -1)
        list(APPEND failures "reported although allowed: ${clean}")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "${text}\nThe check said:\n${output}")
endif()
