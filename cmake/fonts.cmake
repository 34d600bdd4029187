# Puts the font files that assets/fonts/fonts.json names into baked/fonts.
set(fontList ${CMAKE_SOURCE_DIR}/assets/fonts/fonts.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${fontList})
file(READ ${fontList} fontListText)
string(REGEX MATCHALL "[a-z0-9-]+\\.woff" fontFiles "${fontListText}")

foreach(fontFile ${fontFiles})
    file(GLOB fontSource ${CMAKE_SOURCE_DIR}/node_modules/@fontsource/*/files/${fontFile})
    if(NOT fontSource)
        message(FATAL_ERROR "The font ${fontFile} is not installed; ./play installs it.")
    endif()
    file(COPY ${fontSource} DESTINATION ${CMAKE_BINARY_DIR}/baked/fonts)
endforeach()
