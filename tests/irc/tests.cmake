quarnasc_add_test(tst_irc tst_irc.cpp quarnasc_irc)
# moc reads <chrono> through the pacing header, which it parses only with the compiler's macros.
set_target_properties(tst_irc PROPERTIES AUTOMOC_COMPILER_PREDEFINES ON)
