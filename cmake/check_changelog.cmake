# Checks that the first entry of the Debian changelog CHANGELOG is of
# version VERSION and has the form Debian's tools read:
#   gogame (VERSION) DISTRIBUTION; urgency=U
# then change lines, then the trailer " -- Name <address>  date".
# Usage: cmake -DCHANGELOG=FILE -DVERSION=X.Y.Z -P check_changelog.cmake
cmake_minimum_required(VERSION 3.20)
file(READ "${CHANGELOG}" text)
if(NOT text MATCHES "^gogame \\(([^)\n]+)\\) [a-z][a-z-]*; urgency=(low|medium|high|emergency|critical)\n")
  message(FATAL_ERROR "${CHANGELOG}: the first line is no changelog entry's")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${CHANGELOG}: the first entry is of version ${CMAKE_MATCH_1}, the project is ${VERSION}")
endif()
set(trailer "\n -- [^<\n]+ <[^@> \n]+@[^@> \n]+\\.[^@> \n]+>  [A-Z][a-z][a-z], [0-9][0-9] [A-Z][a-z][a-z] [0-9][0-9][0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9] [+-][0-9][0-9][0-9][0-9]\n")
string(FIND "${text}" "\n -- " first_trailer)
string(REGEX MATCH "${trailer}" match "${text}")
string(FIND "${text}" "${match}" match_at)
if(first_trailer LESS 0 OR match STREQUAL "" OR NOT match_at EQUAL first_trailer)
  message(FATAL_ERROR "${CHANGELOG}: the first entry has no well-formed trailer line")
endif()
