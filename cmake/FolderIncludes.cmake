# A library's users include its headers by folder, as "model/figure_state.h"
# or "ui/surface/drawing_area.h", and see no other folder's: the include
# directory that the library exports lies in the build tree and holds
# nothing but a link named after the folder, under its path in the
# repository. So a folder reaches only the headers of the libraries it
# links, and a model/ file that includes a canvas/ header does not build.
function(inscribed_angle_export_folder target)
    cmake_path(GET CMAKE_CURRENT_FUNCTION_LIST_DIR PARENT_PATH repository)
    file(RELATIVE_PATH folder ${repository} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${CMAKE_CURRENT_BINARY_DIR}/include)
    cmake_path(GET folder PARENT_PATH above)
    file(MAKE_DIRECTORY ${root}/${above})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${root}>)
    else()
        target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
    endif()
endfunction()
