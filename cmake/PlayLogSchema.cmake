# The play log's C++ code is generated from its schema. The game writes the log and the server reads it: both link
# `play_log_schema` and include "PlayLog_generated.h".
find_program(FLATC flatc REQUIRED)
set(PLAY_LOG_SCHEMA ${CMAKE_SOURCE_DIR}/framework/storage/PlayLog.fbs)
set(PLAY_LOG_HEADER ${CMAKE_BINARY_DIR}/generated/PlayLog_generated.h)

add_custom_command(OUTPUT ${PLAY_LOG_HEADER}
    COMMAND ${FLATC} --cpp --scoped-enums --no-warnings -o ${CMAKE_BINARY_DIR}/generated ${PLAY_LOG_SCHEMA}
    DEPENDS ${PLAY_LOG_SCHEMA}
    COMMENT "Generating the play log's code")
add_library(play_log_schema INTERFACE ${PLAY_LOG_HEADER})
