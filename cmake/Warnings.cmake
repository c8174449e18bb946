# One set of warnings for every target the project compiles: the game, its executables, the
# art generator, the test support, the suites and the benchmarks. QVN_WERROR makes them errors.
function(qvn_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(QVN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
