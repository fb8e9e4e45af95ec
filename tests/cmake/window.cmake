# The window test reports status 77 when no Xvfb can be started: ctest shows it as skipped.
if(TEST script/visualization/window_portal)
  set_tests_properties(script/visualization/window_portal PROPERTIES SKIP_RETURN_CODE 77)
endif()
