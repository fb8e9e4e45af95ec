# The kernel-input probe, preloaded by script/analysis/recreated_kernel_inputs; not built in a
# sanitizer build, whose runtime must come first in the process (the test then skips, status 77).
if(TEST script/analysis/recreated_kernel_inputs)
  set_tests_properties(script/analysis/recreated_kernel_inputs PROPERTIES SKIP_RETURN_CODE 77)
  if(NOT TREMVALE_SANITIZE)
    add_library(kernel_inputs_probe MODULE ${CMAKE_SOURCE_DIR}/tests/cmake/kernels/kernel_inputs_probe.c)
    target_link_libraries(kernel_inputs_probe PRIVATE ${CMAKE_DL_LIBS})
    set_target_properties(kernel_inputs_probe PROPERTIES PREFIX "" SUFFIX ".so"
      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/kernel-probe)
    add_dependencies(tremvale kernel_inputs_probe)
    set_property(TEST script/analysis/recreated_kernel_inputs APPEND PROPERTY ENVIRONMENT
      "TREMVALE_KERNEL_PROBE=$<TARGET_FILE:kernel_inputs_probe>")
  endif()
endif()
