# The Debian package, made by CPack in a build configured with
# -DGOGAME_PACKAGE=ON: "cmake --build BUILD --target package" writes
# BUILD/gogame_VERSION_ARCH.deb.  Games as Debian lays them out: the programs
# in /usr/games, the data in /usr/share/games/gogame, the manual pages
# compressed in section 6, the copyright file and the changelog in
# /usr/share/doc/gogame.  The package is built with Debian's hardening flags
# (GOGAME_HARDEN).
#
# The maintainer: -DGOGAME_MAINTAINER="Name <address>", else the environment
# variable GOGAME_MAINTAINER when the build is configured, else the project's
# own name with a reserved address, which lintian accepts; a packager gives
# their own.

# The manual pages, compressed as Debian ships them.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(GOGAME_MAN_PAGES)
foreach(page gogame.6 gamtool.6)
  set(out ${CMAKE_BINARY_DIR}/man/${page})
  add_custom_command(OUTPUT ${out}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/man/${page} ${out}
    COMMAND ${GZIP_PROGRAM} -9nf ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/man/${page} VERBATIM)
  list(APPEND GOGAME_MAN_PAGES ${out}.gz)
endforeach()
add_custom_target(gogame_man_pages ALL DEPENDS ${GOGAME_MAN_PAGES})
install(FILES ${GOGAME_MAN_PAGES} DESTINATION ${GOGAME_MAN_DIR})

# The changelog, in Debian's form and compressed as Debian ships it (the
# name a native package's changelog has).
set(changelog ${CMAKE_BINARY_DIR}/doc/changelog)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/changelog ${changelog}
  COMMAND ${GZIP_PROGRAM} -9nf ${changelog}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(gogame_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION share/doc/gogame)

# The copyright file in Debian's machine-readable form, the licence text
# taken from LICENSE.
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE licence_lines)
set(licence_text "")
foreach(line IN LISTS licence_lines)
  if(line STREQUAL "")
    string(APPEND licence_text " .\n")
  else()
    string(APPEND licence_text " ${line}\n")
  endif()
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: gogame\n"
  "\n"
  "Files: *\n"
  "Copyright: 2026 The gogame developers\n"
  "License: Expat\n"
  "\n"
  "License: Expat\n"
  "${licence_text}")
install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION share/doc/gogame)

# The compiler's notes (.comment) are taken out of the programs, as Debian's
# own packages have them taken out.
find_program(OBJCOPY_PROGRAM objcopy REQUIRED)
install(CODE "
  foreach(program gogame gamtool)
    execute_process(COMMAND \"${OBJCOPY_PROGRAM}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${GOGAME_BIN_DIR}/\${program}\"
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()")

# MESSAGE.TXT is the program's help texts, read while it runs, not a document.
file(WRITE ${CMAKE_BINARY_DIR}/lintian-overrides
  "# The help texts the program reads and shows, not a document for people.\n"
  "gogame: package-contains-documentation-outside-usr-share-doc [usr/share/games/gogame/MESSAGE.TXT]\n")
install(FILES ${CMAKE_BINARY_DIR}/lintian-overrides DESTINATION share/lintian/overrides RENAME gogame)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gogame)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "play, record and study games of Go in a text terminal")
# The long description, below the summary line.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "gogame plays Go on a 19 x 19 board on an 80 x 25 colour text screen. Each\n"
  "colour can be a person at the keyboard, a stored game being replayed, or\n"
  "the machine's rule-based player. It keeps game records and a game log,\n"
  "replays stored games, imports and exports SGF (gamtool), and plays as a\n"
  "GTP engine.")
if(NOT DEFINED GOGAME_MAINTAINER)
  if("$ENV{GOGAME_MAINTAINER}" STREQUAL "")
    set(maintainer "The gogame developers <gogame@example.org>")
  else()
    set(maintainer "$ENV{GOGAME_MAINTAINER}")
  endif()
  set(GOGAME_MAINTAINER "${maintainer}" CACHE STRING "The package's maintainer: Name <address>")
endif()
if(NOT GOGAME_MAINTAINER MATCHES "^[^<>@]*[^<>@ ] <[^<>@ ]+@[^<>@ ]+[.][^<>@ .]+>$")
  message(FATAL_ERROR "GOGAME_MAINTAINER is \"${GOGAME_MAINTAINER}\"; it must be Name <user@host.domain>")
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GOGAME_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "goban-original-games, gnugo")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
