# Draws every picture afresh into WORK_DIR and fails if a file differs from the one
# committed under RESOURCES, or is missing there.
#
#   cmake -DPICGEN=<picgen> -DRESOURCES=<resources/> -DWORK_DIR=<scratch> -P checkresources.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../comparefiles.cmake)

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
  ms_note_if_differs("${WORK_DIR}/${name}" "${RESOURCES}/${name}" "${name}" stale)
endforeach()
ms_fail_if_stale("${stale}" "resources/ differs from what picgen draws:"
                 "Run `cmake --build <build dir> --target pictures` and commit the files.")
list(LENGTH drawn count)
message(STATUS "all ${count} drawn files match resources/")
