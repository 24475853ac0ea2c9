# Every target of the project gets the same strict warnings. Floating-point
# contraction is off so that the figure's arithmetic rounds after every
# operation, as the expected positions and angles assume.
function(inscribed_angle_target_defaults target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast
        -ffp-contract=off)
    if(INSCRIBED_ANGLE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    # Any report of the sanitizers ends the process, so a test cannot pass
    # over memory or undefined-behaviour faults. The same build checks the
    # code's assertions, which the build type's NDEBUG would leave out; the
    # normal and the release builds keep them out of every drag step.
    if(INSCRIBED_ANGLE_SANITIZE)
        set(sanitize -fsanitize=address,undefined -fno-sanitize-recover=all)
        target_compile_options(${target} PRIVATE ${sanitize} -fno-omit-frame-pointer -UNDEBUG)
        target_link_options(${target} PRIVATE ${sanitize})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
        endif()
    endif()
endfunction()
