# One precompiled header of library headers, shared by every layer. Sources still include what they use.
set(COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <sstream> <string> <unordered_map> <unordered_set> <variant> <vector>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

# Builds `headers` once, for the targets that name `target` in REUSE_FROM.
function(add_shared_header target)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()
add_shared_header(common_headers ${COMMON_HEADERS})

include_directories(${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)

# add_layer(<name> [EXCLUDE <regex>] [LINKS <target>...])
# A static library of every source under the current folder.
function(add_layer name)
    cmake_parse_arguments(ARG "" "EXCLUDE" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# add_program(<name> SOURCES <file>... LINKS <target>...)
function(add_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()
