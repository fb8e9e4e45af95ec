# The source tree is left as the tests found it: source_tree/before notes `git status --porcelain`
# before any test of the run, source_tree/after compares once all are done (every test requires the
# fixture, see Tests.cmake). Both are skipped, with the reason, outside a git checkout.
set(TREE_STATUS_FILE ${CMAKE_BINARY_DIR}/tree-status/ctest-before.txt)
add_test(NAME source_tree/before COMMAND ${CMAKE_SOURCE_DIR}/tests/tree_status.sh before ${CMAKE_SOURCE_DIR} ${TREE_STATUS_FILE})
add_test(NAME source_tree/after COMMAND ${CMAKE_SOURCE_DIR}/tests/tree_status.sh after ${CMAKE_SOURCE_DIR} ${TREE_STATUS_FILE})
set_tests_properties(source_tree/before PROPERTIES FIXTURES_SETUP source_tree SKIP_RETURN_CODE 77 LABELS "unit;badinput")
set_tests_properties(source_tree/after PROPERTIES FIXTURES_CLEANUP source_tree SKIP_RETURN_CODE 77 LABELS "unit;badinput")
