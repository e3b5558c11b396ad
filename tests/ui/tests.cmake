quarnasc_add_test(tst_mainwindow tst_mainwindow.cpp quarnasc_ui quarnasc_testsupport)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/editorexecutable.h
    CONTENT "#define EDITOR_EXECUTABLE \"$<TARGET_FILE:quarnasc>\"\n")
target_include_directories(tst_mainwindow PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
add_dependencies(tst_mainwindow quarnasc)

if(QUARNASC_DESKTOP_TESTS)
    # Needs a real X server: a window of the real program and a grab of the screen.
    add_executable(tst_window_x11 ${CMAKE_CURRENT_LIST_DIR}/tst_window_x11.cpp)
    target_link_libraries(tst_window_x11 PRIVATE quarnasc_codetext quarnasc_tools quarnasc_irc quarnasc_imagereading quarnasc_testsupport Qt6::Widgets Qt6::Network Qt6::Test)
    if(QUARNASC_PCH)
        target_precompile_headers(tst_window_x11 REUSE_FROM quarnasc_test_pch)
        set_source_files_properties(
            ${CMAKE_CURRENT_BINARY_DIR}/tst_window_x11_autogen/mocs_compilation.cpp
            TARGET_DIRECTORY tst_window_x11 PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
    target_include_directories(tst_window_x11 PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
    add_dependencies(tst_window_x11 quarnasc)
    find_program(XVFB_RUN xvfb-run REQUIRED)
    # Its functions shared out between two X servers that run side by side (each looks for a
    # free display from a number of its own, so the two never race for one).
    foreach(share 0 1)
        math(EXPR first_display "90 + 5 * ${share}")
        add_test(NAME tst_window_x11_${share}
            COMMAND ${XVFB_RUN} -a -n ${first_display} -s "-screen 0 1024x768x24"
                    ${CMAKE_CURRENT_LIST_DIR}/with-window-manager.sh $<TARGET_FILE:tst_window_x11>)
        set_tests_properties(tst_window_x11_${share} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=xcb;QUARNASC_X11_SHARE=${share}/2" TIMEOUT 240)
    endforeach()
endif()
quarnasc_add_test(tst_editing tst_editing.cpp quarnasc_ui quarnasc_testsupport)
quarnasc_add_test(tst_highdpi tst_highdpi.cpp quarnasc_ui quarnasc_testsupport)
quarnasc_add_test(tst_files tst_files.cpp quarnasc_ui quarnasc_testsupport)
quarnasc_add_test(tst_undo tst_undo.cpp quarnasc_ui quarnasc_testsupport)
quarnasc_add_test(tst_zoom tst_zoom.cpp quarnasc_ui quarnasc_testsupport)
quarnasc_add_test(tst_rowlengths tst_rowlengths.cpp quarnasc_ui quarnasc_testsupport)

# The translation round trip: a translation of the tests' own, compiled by lrelease as a real one
# would be, loaded as the editor loads the system locale's.
quarnasc_add_test(tst_translation tst_translation.cpp quarnasc_ui quarnasc_testsupport)
set(test_translations ${CMAKE_CURRENT_BINARY_DIR}/test-translations)
add_custom_command(OUTPUT ${test_translations}/quarnasc_fr.qm
    COMMAND ${CMAKE_COMMAND} -E make_directory ${test_translations}
    COMMAND Qt6::lrelease -silent ${CMAKE_CURRENT_LIST_DIR}/quarnasc_fr.ts
        -qm ${test_translations}/quarnasc_fr.qm
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/quarnasc_fr.ts
    VERBATIM)
add_custom_target(quarnasc_test_translations DEPENDS ${test_translations}/quarnasc_fr.qm)
add_dependencies(tst_translation quarnasc_test_translations quarnasc_translation_template)
target_compile_definitions(tst_translation PRIVATE
    TEST_TRANSLATIONS="${test_translations}"
    TRANSLATION_TEMPLATE="${CMAKE_BINARY_DIR}/translations/quarnasc.ts")
quarnasc_add_test(tst_texttool tst_texttool.cpp quarnasc_ui quarnasc_testsupport)
quarnasc_add_test(tst_reference tst_reference.cpp quarnasc_ui quarnasc_testsupport)
