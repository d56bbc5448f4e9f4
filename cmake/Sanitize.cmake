# MOSSBANK_SANITIZE builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (float-cast-overflow too, which only Clang has)
# and makes any finding fatal, so a test with a memory fault fails instead of
# passing by chance. The libFuzzer targets under fuzz/ are built only here.
option(MOSSBANK_SANITIZE "Build with ASan and UBSan (Clang) and the fuzz targets" OFF)
set(MOSSBANK_SANITIZE_ENV "")
if(MOSSBANK_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "MOSSBANK_SANITIZE needs Clang (CXX=clang++)")
  endif()
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # Coverage for the fuzzers; the tests run the same instrumented libraries.
  add_compile_options(${sanitizers} -fsanitize=fuzzer-no-link)
  # Line tables are all a finding's stack trace needs; full debug info made
  # each of the ~100 test programs 50 MB, and the build outgrew small disks.
  add_compile_options(-gline-tables-only)
  add_link_options(${sanitizers})

  # The software GL driver keeps caches in its globals and never frees them;
  # libEGL unloads it at exit, before the leak check, and the orphaned caches
  # would show as leaks whose frames name no module, which no suppression can
  # match. Loaded up front, the driver stays until the check, its caches stay
  # reachable, and nothing needs suppressing.
  set(libdir /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE})
  find_file(MOSSBANK_GL_DRIVER swrast_dri.so PATHS ${libdir}/dri NO_DEFAULT_PATH)
  find_file(MOSSBANK_EGL_VENDOR libEGL_mesa.so.0 PATHS ${libdir} NO_DEFAULT_PATH)
  set(resident "")
  foreach(library MOSSBANK_EGL_VENDOR MOSSBANK_GL_DRIVER)
    if(${library})
      list(APPEND resident "${${library}}")
    endif()
  endforeach()
  string(REPLACE ";" ":" resident "${resident}")
  set(MOSSBANK_SANITIZE_ENV
    "ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
    "UBSAN_OPTIONS=print_stacktrace=1"
    "LD_PRELOAD=${resident}")
  # The same settings for what runs outside ctest: the fuzzers, the soak.
  string(REPLACE ";" "\n" lines "${MOSSBANK_SANITIZE_ENV}")
  file(WRITE "${CMAKE_BINARY_DIR}/sanitize.env" "${lines}\n")
endif()
