# The window's icon embedded with Qt's resource system, under :/icons/hicolor/: the sizes of the
# package's PNG renders that X11 window managers, task bars and switchers show, from the title
# bar's to a switcher's. A larger one would cost start-up as much as the rest together, where a
# switcher that shows icons larger still scales the largest. Included by the window.
function(yorubena_embed_window_icon target)
    set(files)
    foreach(size 16 24 32 48 64)
        list(APPEND files
            ${PROJECT_SOURCE_DIR}/packaging/icons/hicolor/${size}x${size}/apps/${YORUBENA_APP_ID}.png)
    endforeach()
    qt_add_resources(${target} window_icon PREFIX / BASE ${PROJECT_SOURCE_DIR}/packaging
                     FILES ${files})
endfunction()
