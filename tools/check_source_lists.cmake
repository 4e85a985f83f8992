# Tells of every file in the source folders that no list of CMakeLists.txt
# names, and of every name in a list that has no file, so that a file added
# without its line in the lists is found by a test rather than by a link
# error.  Run as
#   cmake -DSOURCE_DIR=DIR "-DLISTED=folder/file;..." -P check_source_lists.cmake
# where LISTED holds every listed file relative to SOURCE_DIR.
cmake_minimum_required(VERSION 3.20)
set(patterns src/*/*.cpp tests/*_test.cpp tests/test_support.cpp tests/e2e/*.sh bench/*.cpp
             data/gam/*.GAM)
set(found)
foreach(pattern ${patterns})
  file(GLOB matches RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${pattern})
  list(APPEND found ${matches})
endforeach()
# The curses backend is a library of its own, outside the layers' lists.
list(APPEND LISTED src/platform/terminal_platform.cpp)
set(problems 0)
foreach(f ${found})
  if(NOT f IN_LIST LISTED)
    message(SEND_ERROR "${f} is in its folder but in no list of CMakeLists.txt")
    math(EXPR problems "${problems} + 1")
  endif()
endforeach()
foreach(f ${LISTED})
  if(NOT EXISTS ${SOURCE_DIR}/${f})
    message(SEND_ERROR "${f} is listed in CMakeLists.txt but there is no such file")
    math(EXPR problems "${problems} + 1")
  endif()
endforeach()
if(problems EQUAL 0)
  list(LENGTH found n)
  message(STATUS "all ${n} files of the source folders are listed")
endif()
