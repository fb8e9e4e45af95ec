# Material routine loaded at run time by the uniaxial script tests (extEPP.so).
set(UNIAXIAL_EXTENSION_DIR ${CMAKE_BINARY_DIR}/uniaxial-extensions)
add_library(extEPP MODULE ${CMAKE_SOURCE_DIR}/tests/cmake/uniaxial/extEPP.c)
target_link_libraries(extEPP PRIVATE m)
set_target_properties(extEPP PROPERTIES PREFIX "" SUFFIX ".so" LIBRARY_OUTPUT_DIRECTORY ${UNIAXIAL_EXTENSION_DIR})
add_dependencies(tremvale extEPP)
