# Tests that form NaN on purpose stay out of the run with invalid floating-point operations
# trapped (TREMVALE_TRAP_INVALID=1; scripts/test-all.sh runs it, `ctest -LE _on_purpose$`), each
# under a label that says why:
#   nan_input_on_purpose  it hands a NaN or an infinity to the code to show how it is handled
#                         (refused, reported, printed), or runs such tests together;
#   nan_state_on_purpose  it drives a model into a state that is not finite to show what the
#                         analysis does with it.
set(nan_input_on_purpose
  ConvergenceTests.NormTypes
  CorrelatedStandardNormal.BadInputCorrelationBeyondOneIsZeroButRoundingIsClamped
  ForgedMaterialValueBadInput.StoredValuesTheCommandsRefuseAreRefusedNamingTheField
  MultiYieldTrialBadInput.IncrementsBeyondTheSubStepBoundAreRefused
  PanelMaterials.BadInputStrainOfAnotherSizeIsRefused
  SixDigitFormat.FormsAndRounding
  SmallMatrixBadInput.NanOffDiagonalLeavesTheDiagonal
  SoilSpringBadInput.TrialsBeyondTheSubStepBoundAreRefused
  TimePointsTest.BadInputIntervalsAndStepsRefused
  YieldSurface.NonFiniteAndFarPointsStayBounded
  YieldSurfaceBeamBadInput.NonFiniteDisplacementFailsTheUpdate
  YieldSurfaceSectionBadInput.NonFiniteDeformationFailsTheTrial
  unit_badinput)
set(nan_state_on_purpose
  PatchCells.CollinearCellHasNoAreaAndNoCentroid
  script/analysis/nonfinite_state_not_committed)
set(NAN_ON_PURPOSE_LABELS nan_input_on_purpose nan_state_on_purpose)

# Unit tests: every tests/unit/**/*.cpp goes into one GoogleTest program.
find_package(GTest REQUIRED)
include(GoogleTest)
file(GLOB_RECURSE UNIT_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp)
if(UNIT_TEST_SOURCES)
  add_executable(unit_tests ${UNIT_TEST_SOURCES})
  target_link_libraries(unit_tests PRIVATE tremvale_interpreter GTest::gtest GTest::gtest_main)
  target_include_directories(unit_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit)
  # the backtrace of a trapped invalid operation (TREMVALE_TRAP_INVALID) names the functions
  set_target_properties(unit_tests PROPERTIES ENABLE_EXPORTS ON)
  target_compile_definitions(unit_tests PRIVATE
    TREMVALE_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
    TREMVALE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # The list of tests is read from the program when ctest starts; a busy machine may take more
  # than the default 5 s to start the (sanitizer) program, which would fail the whole run.
  gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES LABELS unit TIMEOUT 300 FIXTURES_REQUIRED source_tree ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan_mesa.supp;OPENBLAS_NUM_THREADS=1")
  # The unit tests are listed when ctest starts, so their labels of the table above are set by a
  # file ctest reads after the list.
  set(unitLabels "")
  foreach(label ${NAN_ON_PURPOSE_LABELS})
    foreach(t ${${label}})
      if(NOT t MATCHES "/" AND NOT t STREQUAL "unit_badinput")
        string(APPEND unitLabels "set_tests_properties([=[${t}]=] PROPERTIES LABELS \"unit;${label}\")\n")
      endif()
    endforeach()
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/unit_test_labels.cmake "${unitLabels}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/unit_test_labels.cmake)
  # Tests whose suite or name says BadInput also run in the sanitizer build.
  add_test(NAME unit_badinput COMMAND unit_tests --gtest_filter=*BadInput*)
  set_tests_properties(unit_badinput PROPERTIES LABELS "badinput;nan_input_on_purpose" WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    ENVIRONMENT "TREMVALE_RENDER=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan_mesa.supp")
endif()

# Script tests: every tests/scripts/**/*.tcl (outside lib/) is a model run by the real program.
# The script passes when the program exits with status 0. Files named bad_*.tcl also carry the
# label badinput and run in the sanitizer build. The network timeout is generous, since every
# peer of these scripts (a child program, a fixture server) does answer, only late on a busy
# machine; a script that shows a timeout firing sets a short one of its own. The record host is a
# closed port: a fetch that is not pointed at a fixture is refused at once.
file(GLOB_RECURSE SCRIPT_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scripts/*.tcl)
foreach(script ${SCRIPT_TESTS})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests/scripts ${script})
  if(rel MATCHES "^lib/" OR rel MATCHES "/data/" OR rel MATCHES "^data/")
    continue()
  endif()
  string(REGEX REPLACE "\\.tcl$" "" name ${rel})
  set(workdir ${CMAKE_BINARY_DIR}/script-work/${name})
  file(MAKE_DIRECTORY ${workdir})
  add_test(NAME script/${name} COMMAND tremvale ${script})
  get_filename_component(base ${script} NAME)
  set(labels script)
  if(base MATCHES "^bad_")
    list(APPEND labels badinput)
  endif()
  foreach(label ${NAN_ON_PURPOSE_LABELS})
    if("script/${name}" IN_LIST ${label})
      list(APPEND labels ${label})
    endif()
  endforeach()
  set_tests_properties(script/${name} PROPERTIES
    WORKING_DIRECTORY ${workdir}
    LABELS "${labels}"
    TIMEOUT 600
    ENVIRONMENT "TREMVALE=$<TARGET_FILE:tremvale>;TREMVALE_RECORD_HOST=127.0.0.1:1;TREMVALE_NET_TIMEOUT=120;TREMVALE_TEST_LIB=${CMAKE_SOURCE_DIR}/tests/scripts/lib;TREMVALE_BINARY_DIR=${CMAKE_BINARY_DIR};OPENBLAS_NUM_THREADS=1;TREMVALE_RENDER=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan_mesa.supp")
endforeach()

# Extra test targets (shared libraries built for the extension-loading tests, and so on).
file(GLOB TEST_FRAGMENTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/cmake/*.cmake)
foreach(fragment ${TEST_FRAGMENTS})
  include(${fragment})
endforeach()

# Every test runs between source_tree/before and source_tree/after (tests/cmake/clean_tree.cmake),
# which check that the run leaves the source tree as it found it.
get_property(ALL_TESTS DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY TESTS)
foreach(t ${ALL_TESTS})
  if(NOT t MATCHES "^source_tree/")
    set_property(TEST ${t} APPEND PROPERTY FIXTURES_REQUIRED source_tree)
  endif()
endforeach()
