# Writes OUTPUT, a C++ source that holds every file listed in LIST_FILE (one path per
# line) as a byte array, for ms::pictures::embeddedFiles().
#
#   cmake -DLIST_FILE=<list> -DOUTPUT=<file.cpp> -P embedresources.cmake
file(STRINGS "${LIST_FILE}" files)
list(SORT files)

set(arrays "")
set(entries "")
set(index 0)
foreach(path IN LISTS files)
  get_filename_component(name "${path}" NAME)
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" digits)
  if(digits EQUAL 0)
    set(hex "00")
    set(size 0)
  else()
    math(EXPR size "${digits} / 2")
  endif()
  # A list of numbers, 16 bytes a line: a string literal would be quicker to compile, but
  # C++ compilers need support none longer than 65536 characters, and clang warns about it.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REPEAT "0x..," 16 line)
  string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
  string(REGEX REPLACE "[ \n]+$" "" bytes "${bytes}")
  string(APPEND arrays "constexpr std::uint8_t file${index}[] = {\n    ${bytes}\n};\n")
  string(APPEND entries "    {\"${name}\", std::span<const std::uint8_t>(file${index}, ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(source "// Generated from resources/ by pictures/embedresources.cmake. Do not edit.\n")
string(APPEND source "#include \"embeddedfiles.h\"\n\n#include <array>\n\n")
string(APPEND source "namespace ms::pictures {\n\nnamespace {\n\n${arrays}\n")
if(index EQUAL 0)
  string(APPEND source "} // namespace\n\nstd::span<const EmbeddedFile> embeddedFiles() {\n    return {};\n}\n")
else()
  string(APPEND source "const std::array<EmbeddedFile, ${index}> kFiles = {{\n${entries}}};\n\n")
  string(APPEND source "} // namespace\n\nstd::span<const EmbeddedFile> embeddedFiles() {\n    return kFiles;\n}\n")
endif()
string(APPEND source "\n} // namespace ms::pictures\n")

# Rewrite only on change, so that an unchanged directory recompiles nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL source)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${source}")
