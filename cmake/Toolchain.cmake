# Flags shared by every target of the project.

find_program(MOLD_LINKER mold)
if(MOLD_LINKER)
  add_link_options(-fuse-ld=mold)
endif()

add_library(tamarind_flags INTERFACE)
target_compile_options(tamarind_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wno-gnu-zero-variadic-macro-arguments -Wno-nested-anon-types
  -Wno-gnu-anonymous-struct -Wno-c99-extensions
  # ccache can only reuse precompiled headers without embedded timestamps.
  -Xclang -fno-pch-timestamp)
if(TAMARIND_WERROR)
  target_compile_options(tamarind_flags INTERFACE -Werror)
endif()
if(TAMARIND_SANITIZE)
  target_compile_options(tamarind_flags INTERFACE -fsanitize=${TAMARIND_SANITIZE} -fno-omit-frame-pointer)
  target_link_options(tamarind_flags INTERFACE -fsanitize=${TAMARIND_SANITIZE})
endif()

# One precompiled header for the project's own libraries: the standard library
# and fmt, nothing of SDL or the other heavy third-party headers.
set(TAMARIND_PCH_HEADERS
  <algorithm> <array> <chrono> <coroutine> <cstdint> <functional> <map> <memory>
  <mutex> <optional> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <fmt/format.h>)

# tamarind_library(NAME DIR DEPS...) globs DIR recursively for sources.
function(tamarind_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC tamarind_flags ${ARGN})
  target_precompile_headers(${name} PRIVATE ${TAMARIND_PCH_HEADERS})
endfunction()
