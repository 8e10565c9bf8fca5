# The pictures embedded in a program with Qt's resource system, under :/assets/:
# the birds and the decoration, each with its double-size render for screens of
# double density.
set(YORUBENA_PICTURES bird-of-prey owl crested-kingfisher kingfisher decoration)

# As PNGs, the pictures' form in assets/: for the benchmarks' fair floor and the tests.
function(yorubena_embed_pictures target)
    set(files)
    foreach(picture ${YORUBENA_PICTURES})
        list(APPEND files ${PROJECT_SOURCE_DIR}/assets/${picture}.png
                          ${PROJECT_SOURCE_DIR}/assets/${picture}@2x.png)
    endforeach()
    qt_add_resources(${target} pictures PREFIX / BASE ${PROJECT_SOURCE_DIR} FILES ${files})
endfunction()

# As the undecoded pixels the window draws (window/picture_pixels.h), made from the
# PNGs by the pixels_from_png tool as the program is built. Stored uncompressed,
# so that the program reads them in place; the renders of each size kept
# together, so that the pages read in for one size hold none of the other.
function(yorubena_embed_picture_pixels target)
    foreach(size normal doubled)
        set(files)
        foreach(picture ${YORUBENA_PICTURES})
            set(render ${picture})
            if(size STREQUAL doubled)
                set(render ${picture}@2x)
            endif()
            set(png ${PROJECT_SOURCE_DIR}/assets/${render}.png)
            set(pixels ${CMAKE_CURRENT_BINARY_DIR}/assets/${render}.pixels)
            add_custom_command(OUTPUT ${pixels}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/assets
                COMMAND pixels_from_png ${png} ${pixels}
                DEPENDS pixels_from_png ${png}
                COMMENT "Pixels of ${render}.png"
                VERBATIM)
            list(APPEND files ${pixels})
        endforeach()
        qt_add_resources(${target} picture_pixels_${size} PREFIX /
            BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${files} OPTIONS --no-compress)
    endforeach()
endfunction()
