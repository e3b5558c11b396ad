quarnasc_add_test(tst_renderer tst_renderer.cpp quarnasc_render quarnasc_edit quarnasc_testsupport)
# A thousand edits, each checked against the whole surface painted afresh: about a minute under
# the sanitizers, more on a loaded machine.
set_tests_properties(tst_renderer PROPERTIES TIMEOUT 300)
