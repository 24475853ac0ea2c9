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
endfunction()
