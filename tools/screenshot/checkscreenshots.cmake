# Makes both screenshots afresh into WORK_DIR and fails if one differs from the committed file:
# the tools drive the real windows, so a change in how the program draws or measures shows here.
#
#   cmake -DSCREENSHOT=<make_screenshot> -DWINDOW_SCREENSHOT=<make_window_screenshot>
#         -DSOURCE_DIR=<project> -DWORK_DIR=<scratch> -P checkscreenshots.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../comparefiles.cmake)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(pairs "${SCREENSHOT}|screenshot.jpg|resources/screenshot.jpg"
          "${WINDOW_SCREENSHOT}|hauptfenster-neon.png|docs/hauptfenster-neon.png")
set(stale "")
foreach(pair IN LISTS pairs)
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 tool)
  list(GET pair 1 name)
  list(GET pair 2 committed)
  execute_process(COMMAND "${tool}" "${WORK_DIR}/${name}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${tool} failed: ${status}")
  endif()
  ms_note_if_differs("${WORK_DIR}/${name}" "${SOURCE_DIR}/${committed}" "${committed}" stale)
endforeach()
ms_fail_if_stale("${stale}" "differs from what the screenshot tools make now:"
                 "If the change is meant, make them again (targets screenshot and window-screenshot) and commit them.")
