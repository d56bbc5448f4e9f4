# mossbank_layer(<name> SOURCES ... [DEPS ...])
#
# Makes the library target <name> from the sources of the current directory.
# Its headers are reached as "<name>/Header.h" through an include root that
# holds only this layer, so a target can include only the layers it links.
function(mossbank_layer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  set(root "${CMAKE_BINARY_DIR}/include-roots/${name}")
  file(MAKE_DIRECTORY "${root}")
  if(NOT EXISTS "${root}/${name}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${name}" SYMBOLIC)
  endif()
  set(kind STATIC)
  if(MOSSBANK_SANITIZE)
    set(kind SHARED)
  endif()
  add_library(${name} ${kind} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${root}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# mossbank_test(<name> LABEL <label> SOURCES ... DEPS ...)
#
# A GoogleTest executable registered with ctest under <label>. Tests run
# headless: offscreen video, dummy audio, a fresh data directory per test.
function(mossbank_test name)
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "SOURCES;DEPS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The helpers every suite shares, such as TempDir.h.
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests/support")
  target_compile_definitions(${name} PRIVATE
    MOSSBANK_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets"
    MOSSBANK_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  # An ENVIRONMENT list does not survive gtest_discover_tests (only its first
  # entry reaches the test), so the variables go in through `cmake -E env`,
  # which also covers the discovery run.
  set(emulator ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
    MOSSBANK_ASSETS=${CMAKE_SOURCE_DIR}/assets ${MOSSBANK_SANITIZE_ENV})
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${emulator}")
  include(GoogleTest)
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT}
    DISCOVERY_TIMEOUT 60)
endfunction()

# mossbank_test_per_file(<prefix> LABEL <label> DEPS ...)
#
# One test executable per *Test.cpp of the current directory, named
# <prefix>_<file stem>, so a new check needs no edit to the CMakeLists.
function(mossbank_test_per_file prefix)
  cmake_parse_arguments(ARG "" "LABEL" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp")
  foreach(source ${sources})
    get_filename_component(name "${source}" NAME_WE)
    mossbank_test(${prefix}_${name} LABEL ${ARG_LABEL} SOURCES "${source}" DEPS ${ARG_DEPS})
  endforeach()
endfunction()
