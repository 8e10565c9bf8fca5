# The driver that plays the real window with real mouse events, for the window tests and the
# benchmarks alike: included by both, it defines its library once, whichever comes first.
if(TARGET window_driver)
    return()
endif()
# Built only for what links it.
add_library(window_driver STATIC EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/window_driver.cpp)
# Included as "tests/support/window/...", from the top of the repository.
target_include_directories(window_driver PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(window_driver PUBLIC game_window Qt6::Test)
