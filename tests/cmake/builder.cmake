# Extension libraries loaded at run time by the builder's script tests: an element routine and a
# command package. Each is built into script-work/builder/extensions and copied by the scripts.
set(BUILDER_EXTENSION_DIR ${CMAKE_BINARY_DIR}/builder-extensions)
add_library(extSpring MODULE ${CMAKE_SOURCE_DIR}/tests/cmake/builder/extSpring.c)
set_target_properties(extSpring PROPERTIES PREFIX "" SUFFIX ".so" LIBRARY_OUTPUT_DIRECTORY ${BUILDER_EXTENSION_DIR})
add_library(extNoPointers MODULE ${CMAKE_SOURCE_DIR}/tests/cmake/builder/extLoaderCases.c)
add_library(extUnderscore MODULE ${CMAKE_SOURCE_DIR}/tests/cmake/builder/extLoaderCases.c)
target_compile_definitions(extUnderscore PRIVATE WITH_POINTERS)
set_target_properties(extNoPointers extUnderscore PROPERTIES PREFIX "" SUFFIX ".so"
  LIBRARY_OUTPUT_DIRECTORY ${BUILDER_EXTENSION_DIR})
if(TARGET unit_tests)
  add_dependencies(unit_tests extNoPointers extUnderscore extSpring extElastic)
endif()
add_library(extElastic MODULE ${CMAKE_SOURCE_DIR}/tests/cmake/builder/extElastic.c)
set_target_properties(extElastic PROPERTIES PREFIX "" SUFFIX ".so" LIBRARY_OUTPUT_DIRECTORY ${BUILDER_EXTENSION_DIR})
# An element class built into a library (resolves Element, Vector, ... from the program).
add_library(extBar MODULE ${CMAKE_SOURCE_DIR}/tests/cmake/builder/extBar.cpp)
target_include_directories(extBar PRIVATE ${CMAKE_SOURCE_DIR}/src)
set_target_properties(extBar PROPERTIES PREFIX "" SUFFIX ".so" LIBRARY_OUTPUT_DIRECTORY ${BUILDER_EXTENSION_DIR})
# Analysis pieces from libraries: a system, a transient scheme and a static step, and a command
# package (extPieces.cpp).
foreach(piece extSystem extScheme extStep extPkg)
  add_library(${piece} MODULE ${CMAKE_SOURCE_DIR}/tests/cmake/builder/extPieces.cpp)
  target_include_directories(${piece} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  set_target_properties(${piece} PROPERTIES PREFIX "" SUFFIX ".so" LIBRARY_OUTPUT_DIRECTORY ${BUILDER_EXTENSION_DIR})
endforeach()
target_compile_definitions(extSystem PRIVATE EXT_SYSTEM)
target_compile_definitions(extScheme PRIVATE EXT_SCHEME)
target_compile_definitions(extPkg PRIVATE EXT_PACKAGE)
target_include_directories(extPkg PRIVATE $<TARGET_PROPERTY:PkgConfig::TCL,INTERFACE_INCLUDE_DIRECTORIES>)
