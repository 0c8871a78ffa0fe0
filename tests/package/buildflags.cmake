# SPDX-License-Identifier: MIT
# cmake -P: when the build adds -D_FORTIFY_SOURCE=2, for flag strings as build types and
# distributions give them.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../packaging/buildflags.cmake")

set(failures 0)
# flags | fortify?
set(cases
    "-O2 -g|TRUE"                                             # RelWithDebInfo
    "-O3 -DNDEBUG|TRUE"                                       # Release
    "-Os -DNDEBUG|TRUE"                                       # MinSizeRel
    "-g|FALSE"                                                # Debug
    "|FALSE"                                                  # None, no flags
    "-g -O2 -ffile-prefix-map=/b=. -fstack-protector-strong|TRUE" # None with Debian's CXXFLAGS
    "-O|TRUE"
    "-Og -g|TRUE"
    "-O2 -O0|FALSE"                                           # the last -O counts
    "-O0 -O2|TRUE"
    "-O2 -U_FORTIFY_SOURCE|FALSE"                             # the user's choice stays
    "-O2 -D_FORTIFY_SOURCE=3|FALSE"
    "-fno-omit-frame-pointer -g|FALSE"                        # -o... is no -O
    "-I/opt/-O2/include -g|FALSE")                            # nor a folder's name
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 flags)
    list(GET parts 1 want)
    ledcalc_wants_fortify("${flags}" got)
    if(NOT got STREQUAL want)
        message(SEND_ERROR "flags '${flags}': fortify ${got}, want ${want}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures EQUAL 0)
    message(STATUS "fortify decided right for every case")
endif()
