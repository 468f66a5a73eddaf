# The headers that nearly every file needs, compiled once for each target.
function(vandrel_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# vandrel_layer(<name> FOLDERS <folders of src>... [ABOVE <layer>]) makes the library vandrel_<name>.
function(vandrel_layer name)
  cmake_parse_arguments(LAYER "" ABOVE FOLDERS ${ARGN})
  list(TRANSFORM LAYER_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(vandrel_${name} STATIC ${sources})
  target_include_directories(vandrel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(LAYER_ABOVE)
    target_link_libraries(vandrel_${name} PUBLIC vandrel_${LAYER_ABOVE})
  endif()
  vandrel_precompile(vandrel_${name})

  # Linking the whole layer with only those below it refuses any call against the arrow.
  set(empty_main ${PROJECT_BINARY_DIR}/layers/main.cpp)
  file(CONFIGURE OUTPUT ${empty_main} CONTENT "int main() {}\n")
  add_executable(${name}_stands_alone ${empty_main})
  target_link_libraries(${name}_stands_alone PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,vandrel_${name}>)
  set_target_properties(${name}_stands_alone PROPERTIES
                        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/layers)
endfunction()
