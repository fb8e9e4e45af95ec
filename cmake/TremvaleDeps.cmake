# Third-party libraries, all from the distribution's packages.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TCL REQUIRED IMPORTED_TARGET tcl8.6)
set(BLA_VENDOR OpenBLAS)
find_package(BLAS REQUIRED)
find_package(LAPACK REQUIRED)
# OpenBLAS's OpenMP build (libopenblas0-openmp), whatever build the system's alternatives point
# to: its idle threads wait on a futex after a short spin, where the pthread build's keep calling
# sched_yield for about 2^28 cycles after every threaded call (see BlasThreads.h). The program
# links the three libraries of that build by path and finds them there at run time, so that the
# BLAS and LAPACK of UMFPACK, CHOLMOD, SuperLU and ARPACK resolve to the same library.
set(TREMVALE_OPENBLAS_OPENMP_DIR "/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/openblas-openmp")
if(EXISTS "${TREMVALE_OPENBLAS_OPENMP_DIR}/libopenblas.so.0" AND EXISTS "${TREMVALE_OPENBLAS_OPENMP_DIR}/libblas.so.3"
   AND EXISTS "${TREMVALE_OPENBLAS_OPENMP_DIR}/liblapack.so.3")
  set(TREMVALE_BLAS_LIBRARIES "${TREMVALE_OPENBLAS_OPENMP_DIR}/liblapack.so.3"
      "${TREMVALE_OPENBLAS_OPENMP_DIR}/libblas.so.3" "${TREMVALE_OPENBLAS_OPENMP_DIR}/libopenblas.so.0")
  set(TREMVALE_BLAS_LINK_OPTIONS "LINKER:--no-as-needed" "LINKER:-rpath,${TREMVALE_OPENBLAS_OPENMP_DIR}")
  message(STATUS "BLAS and LAPACK: OpenBLAS, OpenMP build (${TREMVALE_OPENBLAS_OPENMP_DIR})")
else()
  set(TREMVALE_BLAS_LIBRARIES LAPACK::LAPACK BLAS::BLAS)
  set(TREMVALE_BLAS_LINK_OPTIONS "")
  message(WARNING "OpenBLAS's OpenMP build (libopenblas0-openmp) not found: the BLAS found by CMake is used; "
                  "its idle threads may spin between calls")
endif()
pkg_check_modules(ARPACK REQUIRED IMPORTED_TARGET arpack)
pkg_check_modules(SUPERLU REQUIRED IMPORTED_TARGET superlu)
find_path(SUITESPARSE_INCLUDE_DIR umfpack.h PATH_SUFFIXES suitesparse REQUIRED)
find_library(UMFPACK_LIBRARY umfpack REQUIRED)
find_library(AMD_LIBRARY amd REQUIRED)
find_library(CHOLMOD_LIBRARY cholmod REQUIRED)
find_library(SUITESPARSECONFIG_LIBRARY suitesparseconfig REQUIRED)
# METIS: the nested-dissection ordering of the symmetric sparse system (libmetis-dev)
find_path(METIS_INCLUDE_DIR metis.h REQUIRED)
find_library(METIS_LIBRARY metis REQUIRED)
# CRC-32 of the file database's record files: libdeflate sums the bytes (with the processor's
# carry-less multiply where it has one), zlib joins two sums
find_package(ZLIB REQUIRED)
pkg_check_modules(LIBDEFLATE REQUIRED IMPORTED_TARGET libdeflate)

# The engine's libraries: numerical only, no Tcl.
add_library(tremvale_deps INTERFACE)
add_library(Tremvale::deps ALIAS tremvale_deps)
target_include_directories(tremvale_deps INTERFACE ${SUITESPARSE_INCLUDE_DIR} ${METIS_INCLUDE_DIR})
target_link_libraries(tremvale_deps INTERFACE
  PkgConfig::ARPACK PkgConfig::SUPERLU
  ${UMFPACK_LIBRARY} ${CHOLMOD_LIBRARY} ${AMD_LIBRARY} ${SUITESPARSECONFIG_LIBRARY} ${METIS_LIBRARY}
  ZLIB::ZLIB PkgConfig::LIBDEFLATE ${TREMVALE_BLAS_LIBRARIES} ${CMAKE_DL_LIBS} m)
target_link_options(tremvale_deps INTERFACE ${TREMVALE_BLAS_LINK_OPTIONS})

# The drawing backends are opened at run time by the sonames found here (then by the usual
# names); the X window backend also needs the Xlib and GLX headers at build time: without them it
# is left out and says so when a window is asked for.
function(tremvale_soname out library)
  set(name "")
  if(library AND EXISTS "${library}")
    find_program(TREMVALE_OBJDUMP NAMES objdump ${CMAKE_OBJDUMP})
    if(TREMVALE_OBJDUMP)
      execute_process(COMMAND ${TREMVALE_OBJDUMP} -p "${library}" OUTPUT_VARIABLE dump ERROR_QUIET)
      string(REGEX MATCH "SONAME[ \t]+([^ \t\r\n]+)" found "${dump}")
      set(name "${CMAKE_MATCH_1}")
    endif()
    if(name STREQUAL "")
      get_filename_component(name "${library}" NAME)
    endif()
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

find_package(X11)
set(OpenGL_GL_PREFERENCE LEGACY)
find_package(OpenGL)
pkg_check_modules(OSMESA osmesa)
find_library(OSMESA_LIBRARY NAMES OSMesa HINTS ${OSMESA_LIBRARY_DIRS})
tremvale_soname(TREMVALE_X11_SONAME "${X11_X11_LIB}")
tremvale_soname(TREMVALE_X11_XCB_SONAME "${X11_X11_xcb_LIB}")
tremvale_soname(TREMVALE_XCB_SONAME "${X11_xcb_LIB}")
tremvale_soname(TREMVALE_GL_SONAME "${OPENGL_gl_LIBRARY}")
tremvale_soname(TREMVALE_OSMESA_SONAME "${OSMESA_LIBRARY}")
message(STATUS "Drawing libraries: X11 '${TREMVALE_X11_SONAME}', GL '${TREMVALE_GL_SONAME}', "
               "OSMesa '${TREMVALE_OSMESA_SONAME}'")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/renderer/OsMesaLibrary.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  "TREMVALE_OSMESA_SONAME=\"${TREMVALE_OSMESA_SONAME}\"")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/renderer/GlxLibrary.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  "TREMVALE_X11_SONAME=\"${TREMVALE_X11_SONAME}\"" "TREMVALE_GL_SONAME=\"${TREMVALE_GL_SONAME}\""
  "TREMVALE_X11_XCB_SONAME=\"${TREMVALE_X11_XCB_SONAME}\"" "TREMVALE_XCB_SONAME=\"${TREMVALE_XCB_SONAME}\"")

include(CheckIncludeFileCXX)
check_include_file_cxx("X11/Xlib.h" TREMVALE_HAVE_XLIB_H)
check_include_file_cxx("GL/glx.h" TREMVALE_HAVE_GLX_H)
if(TREMVALE_HAVE_XLIB_H AND TREMVALE_HAVE_GLX_H)
  set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/renderer/GlxLibrary.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    TREMVALE_HAVE_GLX=1)
else()
  message(STATUS "No X11/GLX headers: the X window drawing backend is left out")
endif()

# Text in pictures: DejaVu Sans Mono rasterised by FreeType. Without either, text is skipped
# (with one warning at the first window).
find_package(Freetype)
find_file(TREMVALE_FONT_FILE DejaVuSansMono.ttf
  PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/TTF /usr/share/fonts/dejavu
        /usr/share/fonts/truetype /usr/local/share/fonts
  NO_DEFAULT_PATH)
if(NOT TREMVALE_FONT_FILE)
  set(TREMVALE_FONT_PATH "")
  message(STATUS "DejaVuSansMono.ttf not found: pictures carry no text")
else()
  set(TREMVALE_FONT_PATH "${TREMVALE_FONT_FILE}")
endif()
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/renderer/BitmapFont.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  "TREMVALE_FONT_FILE=\"${TREMVALE_FONT_PATH}\"")
if(FREETYPE_FOUND)
  target_link_libraries(tremvale_deps INTERFACE Freetype::Freetype)
  set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/renderer/BitmapFont.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    TREMVALE_HAVE_FREETYPE=1)
else()
  message(STATUS "No FreeType: pictures carry no text")
endif()
