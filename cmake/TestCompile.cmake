# How the test programs are compiled.
#
# Test code is checks and small cube models; the solvers it calls keep the
# build's own optimisation. -O1 compiles a test file about a third faster
# than -O3, and under the sanitizers about a quarter faster than -O2.
#
# Precompiled headers (GoogleTest, and Qt for the GUI tests) save each test
# file most of its header parsing. They are left out when the compiler runs
# under ccache, which compiles a file using one without caching it: there the
# cache saves more.
set(rovan_launcher "${CMAKE_CXX_COMPILER_LAUNCHER}$ENV{CMAKE_CXX_COMPILER_LAUNCHER}")
if(rovan_launcher MATCHES "ccache")
  set(rovan_pch_default OFF)
else()
  set(rovan_pch_default ON)
endif()
option(ROVAN_TEST_PCH "Precompile the headers the test programs share" ${rovan_pch_default})

# At -O1, GCC 12 reports std::string concatenations as reading or writing
# out of bounds (GCC bugs 105329, 105651), as it does at -O3 with -Wrestrict;
# the sanitizer builds check the real bounds.
function(rovan_test_compile_settings target)
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${target} PRIVATE -O1
      "$<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
  endif()
endfunction()
