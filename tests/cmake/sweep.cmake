# The stateful bad-input sweep: 400 seeded scripts (a small frame, 40 calls of the program's commands
# with wrong words, an analysis step after each, then wipe and a rebuild) in eight cases that run in
# parallel. Labelled badinput, so the sanitizer build runs them too.
set(SWEEP_CASES 8)
set(SWEEP_SEEDS_PER_CASE 50)
math(EXPR lastCase "${SWEEP_CASES} - 1")
foreach(case RANGE ${lastCase})
  math(EXPR firstSeed "${case} * ${SWEEP_SEEDS_PER_CASE}")
  set(workdir ${CMAKE_BINARY_DIR}/script-work/sweep/${case})
  file(MAKE_DIRECTORY ${workdir})
  add_test(NAME badinput/sweep_${case}
    COMMAND tremvale ${CMAKE_SOURCE_DIR}/tests/sweep/badInputSweep.tcl ${firstSeed} ${SWEEP_SEEDS_PER_CASE} 40)
  set_tests_properties(badinput/sweep_${case} PROPERTIES
    WORKING_DIRECTORY ${workdir}
    LABELS "script;badinput"
    TIMEOUT 900
    ENVIRONMENT "OPENBLAS_NUM_THREADS=1")
endforeach()
