# A library's users include its headers by folder, as "model/figure_state.h",
# and see no other folder's: the include directory that the library exports
# lies in the build tree and holds nothing but a link named after the folder.
# So a folder reaches only the headers of the libraries it links, and a
# model/ file that includes a canvas/ header does not build.
function(inscribed_angle_export_folder target)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(root ${CMAKE_CURRENT_BINARY_DIR}/include)
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${root}>)
    else()
        target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
    endif()
endfunction()
