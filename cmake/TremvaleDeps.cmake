# Third-party libraries, all from the distribution's packages.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TCL REQUIRED IMPORTED_TARGET tcl8.6)
set(BLA_VENDOR OpenBLAS)
find_package(BLAS REQUIRED)
find_package(LAPACK REQUIRED)
pkg_check_modules(ARPACK REQUIRED IMPORTED_TARGET arpack)
pkg_check_modules(SUPERLU REQUIRED IMPORTED_TARGET superlu)
find_path(SUITESPARSE_INCLUDE_DIR umfpack.h PATH_SUFFIXES suitesparse REQUIRED)
find_library(UMFPACK_LIBRARY umfpack REQUIRED)
find_library(AMD_LIBRARY amd REQUIRED)
find_library(CHOLMOD_LIBRARY cholmod REQUIRED)
find_library(SUITESPARSECONFIG_LIBRARY suitesparseconfig REQUIRED)
find_package(ZLIB REQUIRED)  # CRC-32 of the file database's manifest

# The engine's libraries: numerical only, no Tcl.
add_library(tremvale_deps INTERFACE)
add_library(Tremvale::deps ALIAS tremvale_deps)
target_include_directories(tremvale_deps INTERFACE ${SUITESPARSE_INCLUDE_DIR})
target_link_libraries(tremvale_deps INTERFACE
  PkgConfig::ARPACK PkgConfig::SUPERLU
  ${UMFPACK_LIBRARY} ${CHOLMOD_LIBRARY} ${AMD_LIBRARY} ${SUITESPARSECONFIG_LIBRARY}
  ZLIB::ZLIB LAPACK::LAPACK BLAS::BLAS ${CMAKE_DL_LIBS} m)

# The X window drawing backend needs only the Xlib and GLX headers at build time (the libraries
# are opened at run time); without them it is left out and says so when a window is asked for.
include(CheckIncludeFileCXX)
check_include_file_cxx("X11/Xlib.h" TREMVALE_HAVE_XLIB_H)
check_include_file_cxx("GL/glx.h" TREMVALE_HAVE_GLX_H)
if(TREMVALE_HAVE_XLIB_H AND TREMVALE_HAVE_GLX_H)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/src/renderer/GlxLibrary.cpp
    PROPERTIES COMPILE_DEFINITIONS TREMVALE_HAVE_GLX=1)
else()
  message(STATUS "No X11/GLX headers: the X window drawing backend is left out")
endif()
