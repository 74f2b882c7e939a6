# What the checks share that make files afresh and compare them with the committed ones
# (included by tools/picgen/checkresources.cmake and tools/screenshot/checkscreenshots.cmake).

# Appends `label` to the caller's list named `list_name` when the file `made` differs from
# `committed`.
function(ms_note_if_differs made committed label list_name)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${made}" "${committed}"
                  RESULT_VARIABLE differs)
  if(differs)
    set(names ${${list_name}})
    list(APPEND names "${label}")
    set(${list_name} "${names}" PARENT_SCOPE)
  endif()
endfunction()

# Fails with "<what> <the stale files>. <remedy>" when the list `stale` is not empty.
function(ms_fail_if_stale stale what remedy)
  if(stale)
    string(REPLACE ";" ", " stale "${stale}")
    message(FATAL_ERROR "${what} ${stale}. ${remedy}")
  endif()
endfunction()
