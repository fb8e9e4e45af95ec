# Datastore type loaded at run time by the persistence script tests (TestStore.so).
set(DATABASE_EXTENSION_DIR ${CMAKE_BINARY_DIR}/database-extensions)
add_library(TestStore MODULE ${CMAKE_SOURCE_DIR}/tests/cmake/database/TestStore.cpp)
target_include_directories(TestStore PRIVATE ${CMAKE_SOURCE_DIR}/src)
set_target_properties(TestStore PROPERTIES PREFIX "" SUFFIX ".so" LIBRARY_OUTPUT_DIRECTORY ${DATABASE_EXTENSION_DIR})
add_dependencies(tremvale TestStore)
