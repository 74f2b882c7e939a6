# Draws every picture afresh into WORK_DIR and fails if a file differs from the one
# committed under RESOURCES, or is missing there.
#
#   cmake -DPICGEN=<picgen> -DRESOURCES=<resources/> -DWORK_DIR=<scratch> -P checkresources.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${PICGEN}" "${WORK_DIR}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "picgen failed: ${status}")
endif()

file(GLOB drawn RELATIVE "${WORK_DIR}" "${WORK_DIR}/*")
list(SORT drawn)
if(NOT drawn)
  message(FATAL_ERROR "picgen wrote no file")
endif()
set(stale "")
foreach(name IN LISTS drawn)
  if(NOT EXISTS "${RESOURCES}/${name}")
    list(APPEND stale "${name} (missing)")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK_DIR}/${name}" "${RESOURCES}/${name}"
                  RESULT_VARIABLE differs)
  if(differs)
    list(APPEND stale "${name}")
  endif()
endforeach()
if(stale)
  string(REPLACE ";" ", " stale "${stale}")
  message(FATAL_ERROR "resources/ differs from what picgen draws: ${stale}. "
                      "Run `cmake --build <build dir> --target pictures` and commit the files.")
endif()
list(LENGTH drawn count)
message(STATUS "all ${count} drawn files match resources/")
