# Shared build settings: warnings, dependencies and the test helper.

set(BRISVALE_WARNINGS -Wall -Wextra)
if(BRISVALE_WERROR)
  list(APPEND BRISVALE_WARNINGS -Werror)
endif()

# std::sqrt must be the correctly rounded instruction in every build. The
# Windows C library's sqrt runs on the x87 unit, which Wine leaves at 64-bit
# precision, so its results are rounded twice and differ from the native
# build's; without errno to set, GCC always emits the instruction.
set(BRISVALE_FLOAT_OPTIONS -fno-math-errno)

# Applies the project's warning and floating-point flags to one of our own
# targets.
function(brisvale_target target)
  target_compile_options(${target} PRIVATE ${BRISVALE_WARNINGS} ${BRISVALE_FLOAT_OPTIONS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

if(WIN32)
  # Everything links statically so that the programs run under Wine without DLLs.
  add_link_options(-static -static-libgcc -static-libstdc++)
  add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE)

  set(BRISVALE_MINGW_PREFIX "${BRISVALE_DEPS}/mingw")
  if(NOT EXISTS "${BRISVALE_MINGW_PREFIX}/lib/libcairo.a")
    message(FATAL_ERROR "Windows dependencies missing in ${BRISVALE_MINGW_PREFIX}: run scripts/setup.sh")
  endif()
  add_library(Brisvale::pixman STATIC IMPORTED)
  set_target_properties(Brisvale::pixman PROPERTIES
    IMPORTED_LOCATION "${BRISVALE_MINGW_PREFIX}/lib/libpixman-1.a"
    INTERFACE_INCLUDE_DIRECTORIES "${BRISVALE_MINGW_PREFIX}/include/pixman-1")
  add_library(Brisvale::cairo STATIC IMPORTED)
  set_target_properties(Brisvale::cairo PROPERTIES
    IMPORTED_LOCATION "${BRISVALE_MINGW_PREFIX}/lib/libcairo.a"
    INTERFACE_INCLUDE_DIRECTORIES "${BRISVALE_MINGW_PREFIX}/include/cairo"
    INTERFACE_COMPILE_DEFINITIONS "CAIRO_WIN32_STATIC_BUILD"
    INTERFACE_LINK_LIBRARIES "Brisvale::pixman;msimg32;gdi32")
  add_library(Brisvale::utf8proc STATIC IMPORTED)
  set_target_properties(Brisvale::utf8proc PROPERTIES
    IMPORTED_LOCATION "${BRISVALE_MINGW_PREFIX}/lib/libutf8proc.a"
    INTERFACE_INCLUDE_DIRECTORIES "${BRISVALE_MINGW_PREFIX}/include"
    INTERFACE_COMPILE_DEFINITIONS "UTF8PROC_STATIC")

  # GoogleTest from Debian's sources, built with the cross compiler.
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
  pkg_check_modules(PIXMAN REQUIRED IMPORTED_TARGET pixman-1)
  pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)
  # SHA-256 of the gift files; Windows takes it from BCrypt.
  pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
  add_library(Brisvale::cairo ALIAS PkgConfig::CAIRO)
  add_library(Brisvale::pixman ALIAS PkgConfig::PIXMAN)
  add_library(Brisvale::utf8proc ALIAS PkgConfig::UTF8PROC)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
endif()

include(GoogleTest)

# brisvale_test(NAME source... LIBS lib... [SERIAL]): one GoogleTest program,
# each of its cases a CTest test (run under Wine in the Windows build); the
# cases of a SERIAL program run while no other test runs.
function(brisvale_test name)
  cmake_parse_arguments(ARG "SERIAL" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  brisvale_target(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)
  set(properties)
  if(ARG_SERIAL)
    set(properties PROPERTIES RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} ${properties})
endfunction()
