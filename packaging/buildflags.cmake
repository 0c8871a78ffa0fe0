# SPDX-License-Identifier: MIT
# Decisions about compiler flags, kept apart so that tests/package/buildflags.cmake can try them
# on flag strings without configuring a build.

# Sets `out` to TRUE when the flags make the compiler optimise: the last -O option counts, as it
# does for the compiler, and -O0 or no -O at all means no optimisation.
function(ledcalc_flags_optimise flags out)
    string(REGEX MATCHALL "(^|[ \t])-O[^ \t]*" levels " ${flags}")
    set(optimise FALSE)
    if(levels)
        list(GET levels -1 last)
        string(STRIP "${last}" last)
        if(NOT last STREQUAL "-O0")
            set(optimise TRUE)
        endif()
    endif()
    set(${out} ${optimise} PARENT_SCOPE)
endfunction()

# Sets `out` to TRUE when -D_FORTIFY_SOURCE=2 should be added to the flags: fortified library
# calls need the optimiser (at -O0 glibc warns and does nothing), and a _FORTIFY_SOURCE the user
# set or unset stays as it is.
function(ledcalc_wants_fortify flags out)
    ledcalc_flags_optimise("${flags}" optimise)
    if(optimise AND NOT flags MATCHES "_FORTIFY_SOURCE")
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()
