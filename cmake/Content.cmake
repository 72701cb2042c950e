# `cmake --build --preset release --target content` builds the derived
# resources into this build folder, as ./play and ./check do. It is not part of
# the default build: the content has its own cache and its own notion of what
# changed (tools/content/build.py).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_target(content
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/content/build.py --out ${CMAKE_BINARY_DIR}/resources --bin ${CMAKE_BINARY_DIR}/bin
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  USES_TERMINAL
  COMMENT "Building the content")
