quarnasc_add_test(tst_irc tst_irc.cpp quarnasc_irc)
# A misbehaving server written in the test, on the loopback: nothing to install.
quarnasc_add_test(tst_hostileserver tst_hostileserver.cpp quarnasc_net quarnasc_testsupport)

if(QUARNASC_DESKTOP_TESTS)
    # Real IRC servers on the loopback (installed by the set-up). The paced run takes about two
    # minutes of waiting and little else: label "paced", which the test script runs on its own.
    quarnasc_add_test(tst_ircservers tst_ircservers.cpp quarnasc_net quarnasc_testsupport)
    #    set_target_properties(tst_ircservers PROPERTIES AUTOMOC_COMPILER_PREDEFINES ON)
    target_include_directories(tst_ircservers PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
    add_dependencies(tst_ircservers quarnasc-convert)
    add_test(NAME tst_ircservers_paced COMMAND tst_ircservers)
    set_tests_properties(tst_ircservers_paced PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUARNASC_IRC_TESTS=paced" TIMEOUT 300 LABELS paced)
endif()
