# Benchmarks: every bench/*.cpp is its own Google Benchmark program.
find_package(benchmark REQUIRED)
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(src ${BENCH_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE tremvale_interpreter benchmark::benchmark)
endforeach()
# The transient step benchmark counts the heap allocations of a step with the unit tests' counter.
target_sources(newmark_linear PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit/core/AllocationCounter.cpp)
target_include_directories(newmark_linear PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit)
target_sources(yield_surface_beam PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit/core/AllocationCounter.cpp)
target_include_directories(yield_surface_beam PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit)
