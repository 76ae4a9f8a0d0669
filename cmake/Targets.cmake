set(KELMO_PRECOMPILED_HEADERS
    <algorithm> <any> <array> <chrono> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <source_location> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)

# Gives a target every source file below a folder, and the precompiled headers (ours and any further ones named).
function(kelmo_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE ${KELMO_PRECOMPILED_HEADERS} ${ARGN})
endfunction()

# A layer is the library built from the folder of its name. The arguments are those of target_link_libraries.
function(kelmo_layer name)
    add_library(${name} STATIC)
    kelmo_sources(${name} ${name})
    target_link_libraries(${name} ${ARGN})
endfunction()

# Programs find the assets beside themselves, so the build folder runs as it is.
file(RELATIVE_PATH assets_from_build "${PROJECT_BINARY_DIR}" "${PROJECT_SOURCE_DIR}/assets")
file(CREATE_LINK "${assets_from_build}" "${PROJECT_BINARY_DIR}/assets" SYMBOLIC)
