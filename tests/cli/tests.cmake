quarnasc_add_test(tst_convert tst_convert.cpp quarnasc_codetext quarnasc_testsupport Qt6::Gui)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/convertexecutable.h
    CONTENT "#define CONVERT_EXECUTABLE \"$<TARGET_FILE:quarnasc-convert>\"\n")
target_include_directories(tst_convert PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
add_dependencies(tst_convert quarnasc-convert)
