# Writes bench-programs.txt into the build folder: the file of every executable
# target defined under bench/, one a line, for ./check --bench to run. Whoever
# adds a benchmark only adds its target.

function(tamarind_collect_executables dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  set(found "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND found "$<TARGET_FILE:${target}>")
    endif()
  endforeach()
  foreach(subdir IN LISTS subdirs)
    tamarind_collect_executables(${subdir} nested)
    list(APPEND found ${nested})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

tamarind_collect_executables(${PROJECT_SOURCE_DIR}/bench bench_programs)
list(JOIN bench_programs "\n" bench_lines)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/bench-programs.txt CONTENT "${bench_lines}\n")
