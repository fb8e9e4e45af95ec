# The sample of the walk's one-number sweep runs its children with invalid operations trapped and
# belongs to the trapped run; in the plain run it skips (status 77).
if(TEST script/qa/walk_sweep_trapped)
  set_tests_properties(script/qa/walk_sweep_trapped PROPERTIES SKIP_RETURN_CODE 77)
endif()
