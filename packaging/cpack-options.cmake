# SPDX-License-Identifier: MIT
# Read by cpack for each generator it runs.
if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(LEDCALC_DPKG_SHLIBDEPS dpkg-shlibdeps)
    if(NOT LEDCALC_DPKG_SHLIBDEPS)
        message(FATAL_ERROR "The Debian package needs dpkg-shlibdeps for its dependencies: "
            "apt install dpkg-dev")
    endif()
endif()
