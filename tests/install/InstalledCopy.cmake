cmake_minimum_required(VERSION 3.25)
# Installs the build into a fresh prefix, and plays a short journey with the programs found there.
# Takes BUILD_DIR, PREFIX and SCRIPT.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} OUTPUT_QUIET
                COMMAND_ERROR_IS_FATAL ANY)

set(entry ${PREFIX}/share/applications/slinkwell.desktop)
file(STRINGS ${entry} lines)
foreach(expected "Exec=${PREFIX}/bin/slinkwell %u" "MimeType=x-scheme-handler/slinkwell;" "Icon=slinkwell")
    if(NOT expected IN_LIST lines)
        message(FATAL_ERROR "${entry} lacks the line ${expected}")
    endif()
endforeach()
if(NOT EXISTS ${PREFIX}/share/icons/hicolor/scalable/apps/slinkwell.svg)
    message(FATAL_ERROR "the icon was not installed")
endif()

# From a working folder of its own, with nothing of the build in reach but the prefix.
file(MAKE_DIRECTORY ${PREFIX}/work)
execute_process(COMMAND ${PREFIX}/bin/slinkwell-drive --data-dir ${PREFIX}/work/data ${SCRIPT}
                WORKING_DIRECTORY ${PREFIX}/work RESULT_VARIABLE failed)
file(REMOVE_RECURSE ${PREFIX})
if(failed)
    message(FATAL_ERROR "the installed game did not play its journey")
endif()
