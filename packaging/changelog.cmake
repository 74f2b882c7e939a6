# Reads packaging/changelog, the Debian changelog of the package, newest release first:
#
#   massenspektrograph (1.1.0-1) bookworm; urgency=medium
#   <blank>
#     * A change, in lines of at most 80 characters,
#       continued indented by four blanks.
#   <blank>
#    -- Name <address>  Thu, 17 Dec 2026 16:00:00 +0000
#
# ms_read_changelog(FILE PREFIX) sets in the caller's scope:
#   PREFIX_VERSION      the newest release's upstream version (1.1.0)
#   PREFIX_REVISION     its Debian revision (1)
#   PREFIX_DATE         its date as YYYY-MM-DD
#   PREFIX_MAINTAINER   who made it (Name <address>)
#   PREFIX_RELEASES     every release as an AppStream <release> element, newest first, its
#                       changes as a list
# and stops the configuration with a message when the file does not read as a changelog.

# Text as XML character data.
function(ms_xml_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(ms_read_changelog file prefix)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} text)
  # One list element per line; the semicolons of the header lines must not split them.
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(releases "")
  set(version "")
  set(items "")
  set(item "")
  set(count 0)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^massenspektrograph \\(([^)]+)\\) [a-z-]+<semicolon> urgency=[a-z]+$")
      if(NOT version STREQUAL "")
        message(FATAL_ERROR "${file}:${number}: the release ${version} has no closing line ' -- '")
      endif()
      set(version ${CMAKE_MATCH_1})
      set(items "")
      set(item "")
    elseif(line MATCHES "^  \\* (.+)$")
      if(NOT item STREQUAL "")
        list(APPEND items "${item}")
      endif()
      set(item "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^    (.+)$" AND NOT item STREQUAL "")
      string(APPEND item " ${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ -- (.+ <[^>]+>)  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) [0-9:]+ [-+][0-9]+$")
      if(version STREQUAL "" OR item STREQUAL "")
        message(FATAL_ERROR "${file}:${number}: a closing line without a release or its changes")
      endif()
      set(maintainer "${CMAKE_MATCH_1}")
      set(day "${CMAKE_MATCH_2}")
      set(month_name "${CMAKE_MATCH_3}")
      set(year "${CMAKE_MATCH_4}")
      list(FIND months ${month_name} month)
      if(month LESS 0)
        message(FATAL_ERROR "${file}:${number}: unknown month ${month_name}")
      endif()
      math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
      string(LENGTH "${month}" digits)
      if(digits EQUAL 1)
        set(month "0${month}")
      endif()
      string(LENGTH "${day}" digits)
      if(digits EQUAL 1)
        set(day "0${day}")
      endif()
      list(APPEND items "${item}")
      string(REGEX REPLACE "-[^-]+$" "" upstream "${version}")
      string(REGEX MATCH "[^-]+$" revision "${version}")
      if(count EQUAL 0)
        set(${prefix}_VERSION "${upstream}" PARENT_SCOPE)
        set(${prefix}_REVISION "${revision}" PARENT_SCOPE)
        set(${prefix}_DATE "${year}-${month}-${day}" PARENT_SCOPE)
        set(${prefix}_MAINTAINER "${maintainer}" PARENT_SCOPE)
      endif()
      string(APPEND releases
             "    <release version=\"${upstream}\" date=\"${year}-${month}-${day}\">\n"
             "      <description>\n        <ul>\n")
      foreach(change IN LISTS items)
        string(REPLACE "<semicolon>" ";" change "${change}")
        ms_xml_escape("${change}" change)
        string(APPEND releases "          <li>${change}</li>\n")
      endforeach()
      string(APPEND releases "        </ul>\n      </description>\n    </release>\n")
      math(EXPR count "${count} + 1")
      set(version "")
      set(items "")
      set(item "")
    elseif(NOT line STREQUAL "")
      message(FATAL_ERROR "${file}:${number}: not a line of a Debian changelog: '${line}'")
    endif()
  endforeach()
  if(count EQUAL 0 OR NOT version STREQUAL "")
    message(FATAL_ERROR "${file}: no complete release")
  endif()
  # Without the last line's end.
  string(REGEX REPLACE "\n$" "" releases "${releases}")
  set(${prefix}_RELEASES "${releases}" PARENT_SCOPE)
endfunction()
