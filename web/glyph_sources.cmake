# The files whose characters the page's two Japanese web fonts hold besides the
# built page itself: its messages on a failed start and on a new version, the
# drawing area's letters, the panel's captions and the name prompt, and every
# catalogue that po/LINGUAS lists, so that the fonts hold every language
# shipped. The fonts are cut down to them and the fonts test checks them
# against the same.
set(web_glyph_sources ${CMAKE_CURRENT_LIST_DIR}/site/load-failure.js
    ${CMAKE_CURRENT_LIST_DIR}/site/offline.js
    ${CMAKE_CURRENT_LIST_DIR}/../canvas/overlay_items.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../lesson/panel_data.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../lesson/printing.cpp)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../po/LINGUAS glyph_languages REGEX "^[^#]")
foreach(language IN LISTS glyph_languages)
    list(APPEND web_glyph_sources ${CMAKE_CURRENT_LIST_DIR}/../po/${language}.po)
endforeach()
