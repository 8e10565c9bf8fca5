# The pictures embedded in a program with Qt's resource system, under :/assets/:
# the birds and the decoration, each with its double-size render for screens of
# double density. Included by the window and by the benchmarks' fair floor.
function(yorubena_embed_pictures target)
    set(pictures bird-of-prey owl crested-kingfisher kingfisher decoration)
    set(files)
    foreach(picture ${pictures})
        list(APPEND files ${PROJECT_SOURCE_DIR}/assets/${picture}.png
                          ${PROJECT_SOURCE_DIR}/assets/${picture}@2x.png)
    endforeach()
    qt_add_resources(${target} pictures PREFIX / BASE ${PROJECT_SOURCE_DIR} FILES ${files})
endfunction()
