# marrowby_game(<folder>
#     PROGRAM <name> SETTINGS <file> DEFAULTS <variant> <players> <rule> <flag1> <flag2>
#     HELP <file> [RULES <sources>...] [HARNESS <sources>...] [WINDOW <sources>...])
#
# One game in its folder: <folder>_rules (plain C++, no Qt), <folder>_harness (the
# headless table for tests and benchmarks), <folder>_params (title and file names),
# <folder>_window (the Qt side), the program from main.cpp, and beside the program
# the default settings file and the help file.
function(marrowby_game game)
    cmake_parse_arguments(G "" "PROGRAM;SETTINGS;HELP" "DEFAULTS;RULES;HARNESS;WINDOW" ${ARGN})
    set(_plain AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

    if(G_RULES)
        add_library(${game}_rules STATIC ${G_RULES})
        target_link_libraries(${game}_rules PUBLIC marrowby_core)
        set_target_properties(${game}_rules PROPERTIES ${_plain})
    endif()
    if(G_HARNESS)
        add_library(${game}_harness STATIC ${G_HARNESS})
        target_link_libraries(${game}_harness PUBLIC ${game}_rules marrowby_headless)
        set_target_properties(${game}_harness PROPERTIES ${_plain})
    endif()

    add_library(${game}_params STATIC params.cpp)
    target_link_libraries(${game}_params PUBLIC marrowby_shell)

    add_library(${game}_window STATIC ${G_WINDOW})
    target_link_libraries(${game}_window PUBLIC ${game}_params marrowby_shell)
    if(G_RULES)
        target_link_libraries(${game}_window PUBLIC ${game}_rules)
    endif()

    add_executable(${G_PROGRAM} main.cpp)
    target_link_libraries(${G_PROGRAM} PRIVATE ${game}_window)

    list(LENGTH G_DEFAULTS _count)
    if(NOT _count EQUAL 5)
        message(FATAL_ERROR "marrowby_game(${game}): DEFAULTS takes five numbers")
    endif()
    set(_settings ${MARROWBY_BIN_DIR}/${G_SETTINGS})
    # Sound on, monitors off, animations on, empty record.
    add_custom_command(
        OUTPUT ${_settings}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${MARROWBY_BIN_DIR}
        COMMAND ${CMAKE_COMMAND} -E env ${MARROWBY_TOOL_ENV}
                $<TARGET_FILE:makecfg> ${_settings} ${G_DEFAULTS} 0 0 -1
        DEPENDS makecfg
        COMMENT "Default settings ${G_SETTINGS}")
    set(_help ${MARROWBY_BIN_DIR}/${G_HELP})
    add_custom_command(
        OUTPUT ${_help}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${G_HELP} ${_help}
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${G_HELP}
        COMMENT "Help file ${G_HELP}")
    add_custom_target(${game}_files ALL DEPENDS ${_settings} ${_help})
    add_dependencies(${G_PROGRAM} ${game}_files program_files)
endfunction()
