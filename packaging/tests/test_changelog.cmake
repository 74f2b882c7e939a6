# Reading packaging/changelog (packaging/changelog.cmake): a table of small changelogs, each
# with what must be read from it or the message it must be refused with.
#
#   cmake -DSOURCE_DIR=<project> -DWORK_DIR=<scratch folder> -P test_changelog.cmake
#
# Each case runs in a cmake of its own (a refused changelog ends its configuration), which
# writes what it read into read.txt.
if(DEFINED CHANGELOG)
  include(${SOURCE_DIR}/packaging/changelog.cmake)
  ms_read_changelog(${CHANGELOG} READ)
  file(WRITE ${OUT} "version=${READ_VERSION}\nrevision=${READ_REVISION}\ndate=${READ_DATE}\n"
                    "maintainer=${READ_MAINTAINER}\n${READ_RELEASES}\n")
  return()
endif()

set(failures 0)
file(MAKE_DIRECTORY ${WORK_DIR})

# Runs one case: NAME, the changelog's text, and either the lines the read must contain
# (EXPECT) or a part of the message it must fail with (REFUSED).
function(check name text)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "REFUSED" "EXPECT")
  set(changelog ${WORK_DIR}/${name}.changelog)
  set(out ${WORK_DIR}/${name}.read)
  file(WRITE ${changelog} "${text}")
  file(REMOVE ${out})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DCHANGELOG=${changelog} -DOUT=${out}
            -P ${CMAKE_CURRENT_LIST_FILE}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(DEFINED arg_REFUSED)
    # cmake breaks long messages into lines.
    string(REGEX REPLACE "[ \n]+" " " output "${output}")
    string(FIND "${output}" "${arg_REFUSED}" at)
    if(result EQUAL 0 OR at LESS 0)
      message(SEND_ERROR "${name}: not refused with '${arg_REFUSED}':\n${output}")
    endif()
    return()
  endif()
  if(NOT result EQUAL 0)
    message(SEND_ERROR "${name}: refused:\n${output}")
    return()
  endif()
  file(READ ${out} read)
  foreach(expected IN LISTS arg_EXPECT)
    string(FIND "${read}" "${expected}" at)
    if(at LESS 0)
      message(SEND_ERROR "${name}: lacks '${expected}' in what it read:\n${read}")
    endif()
  endforeach()
endfunction()

set(closing " -- Jana Beispiel <jana@schule.example>  Thu, 17 Dec 2026 16:00:00 +0000")
set(older "massenspektrograph (1.0.0-1) bookworm; urgency=medium

  * First release.

 -- Max Muster <max@schule.example>  Tue, 1 Sep 2026 08:30:00 +0200
")

check(two_releases "massenspektrograph (1.1.0-2) bookworm; urgency=medium

  * Keys with Shift & Ctrl, the <menu> too; and more.
  * A change that goes on
    in a second line.

${closing}

${older}"
  EXPECT "version=1.1.0\n" "revision=2\n" "date=2026-12-17\n"
         "maintainer=Jana Beispiel <jana@schule.example>\n"
         "<release version=\"1.1.0\" date=\"2026-12-17\">"
         "<li>Keys with Shift &amp; Ctrl, the &lt;menu&gt; too"
         "<li>A change that goes on in a second line.</li>"
         # The older release follows, its single-digit day and month written with two digits.
         "</release>\n    <release version=\"1.0.0\" date=\"2026-09-01\">"
         "<li>First release.</li>")
check(without_closing_line "massenspektrograph (1.1.0-1) bookworm; urgency=medium

  * A change.

${older}"
  REFUSED "the release 1.1.0-1 has no closing line")
check(without_changes "massenspektrograph (1.1.0-1) bookworm; urgency=medium

${closing}
"
  REFUSED "a closing line without a release or its changes")
check(unknown_month "massenspektrograph (1.1.0-1) bookworm; urgency=medium

  * A change.

 -- Jana Beispiel <jana@schule.example>  Thu, 17 Dez 2026 16:00:00 +0000
"
  REFUSED "unknown month Dez")
check(stray_text "massenspektrograph (1.1.0-1) bookworm; urgency=medium

 * A change indented by one blank only.

${closing}
"
  REFUSED "3: not a line of a Debian changelog")
check(empty "" REFUSED "no complete release")

# The project's own changelog reads, and its newest release has a date.
file(READ ${SOURCE_DIR}/packaging/changelog own)
check(own "${own}" EXPECT "<release version=\"")
