# The stateful bad-input sweep, labelled badinput so the sanitizer build runs it too:
# Network waits end after a second and the record host is a closed port, so that a command that
# serves or connects (serveSubdomain, the hybrid servers) with words that happen to be valid
# gives up quickly: there no peer ever answers, so the short timeout only ends the wait.
# - 400 seeded scripts (a small frame, 40 calls of the program's commands with wrong words, an
#   analysis step after each, then wipe and a rebuild) in eight cases that run in parallel;
# - every harvested command line cut short and without each word, and each number word replaced in
#   turn by a few extreme values: scripts of at most 250 calls of a command, the commands split
#   over eight cases.
# Every sweep is bounded by its count of scripts and each script by its CPU time, never by the
# clock: a case takes a minute or two under the sanitizer on a quiet machine, so that one several
# times slower on a busy machine still ends well inside its ctest TIMEOUT.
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
    ENVIRONMENT "OPENBLAS_NUM_THREADS=1;TREMVALE_NET_TIMEOUT=1;TREMVALE_RECORD_HOST=127.0.0.1:1;TREMVALE_RENDER=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan_mesa.supp")
endforeach()

set(SWEEP_WORD_PARTS 8)
math(EXPR lastPart "${SWEEP_WORD_PARTS} - 1")
foreach(part RANGE ${lastPart})
  set(workdir ${CMAKE_BINARY_DIR}/script-work/sweep/words_${part})
  file(MAKE_DIRECTORY ${workdir})
  add_test(NAME badinput/sweep_words_${part}
    COMMAND tremvale ${CMAKE_SOURCE_DIR}/tests/sweep/badInputSweep.tcl -words ${part} ${SWEEP_WORD_PARTS})
  set_tests_properties(badinput/sweep_words_${part} PROPERTIES
    WORKING_DIRECTORY ${workdir}
    LABELS "script;badinput"
    TIMEOUT 900
    ENVIRONMENT "OPENBLAS_NUM_THREADS=1;TREMVALE_NET_TIMEOUT=1;TREMVALE_RECORD_HOST=127.0.0.1:1;TREMVALE_RENDER=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan_mesa.supp")
endforeach()

# The mutation sweep (tests/sweep/mutationSweep.tcl), a few of it in CI: in each of four cases
# six scripts (examples and script tests, a seeded share of the list) as they stand and as five
# one-token mutants each, two runs at a time, 20 s of CPU time a run. The sweep by hand runs them
# all with 20 mutants each (see the script's header).
set(MUTATION_PARTS 4)
math(EXPR lastMutationPart "${MUTATION_PARTS} - 1")
foreach(part RANGE ${lastMutationPart})
  set(workdir ${CMAKE_BINARY_DIR}/script-work/sweep/mutation_${part})
  file(MAKE_DIRECTORY ${workdir})
  add_test(NAME badinput/mutation_${part}
    COMMAND tremvale ${CMAKE_SOURCE_DIR}/tests/sweep/mutationSweep.tcl -part ${part} -parts ${MUTATION_PARTS}
      -scripts 6 -mutants 5 -jobs 2 -cpu 20)
  set_tests_properties(badinput/mutation_${part} PROPERTIES
    WORKING_DIRECTORY ${workdir}
    LABELS "script;badinput"
    TIMEOUT 900
    ENVIRONMENT "TREMVALE=$<TARGET_FILE:tremvale>;TREMVALE_TEST_LIB=${CMAKE_SOURCE_DIR}/tests/scripts/lib;TREMVALE_BINARY_DIR=${CMAKE_BINARY_DIR};OPENBLAS_NUM_THREADS=1;TREMVALE_NET_TIMEOUT=2;TREMVALE_RECORD_HOST=127.0.0.1:1;TREMVALE_RENDER=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan_mesa.supp")
endforeach()
