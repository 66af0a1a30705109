# Fuzz targets. With clang and its libFuzzer runtime a target links the fuzzing engine
# (-fsanitize=fuzzer on the target alone); otherwise it links a small driver that replays
# the files it is given. Either way ctest replays the target's seed corpus once.
#
# PTUI_FUZZ_COVERAGE instruments all of our code for the engine (-fsanitize=fuzzer-no-link),
# which a long fuzzing run needs to find its way into the parsers; tools/fuzz.sh configures
# a build folder of its own with it.

option(PTUI_FUZZ_COVERAGE "Instrument all code for the fuzzing engine (clang only)" OFF)

set(PTUI_HAVE_LIBFUZZER OFF)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
  check_cxx_source_compiles(
    "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }"
    PTUI_LIBFUZZER_LINKS)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(PTUI_LIBFUZZER_LINKS)
    set(PTUI_HAVE_LIBFUZZER ON)
  endif()
endif()

if(PTUI_FUZZ_COVERAGE)
  if(NOT PTUI_HAVE_LIBFUZZER)
    message(FATAL_ERROR "PTUI_FUZZ_COVERAGE needs clang with its libFuzzer runtime")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# ptui_add_fuzzer(<target> SOURCES ... LIBS ...): fuzz_<target> from tests/fuzz/<target>Fuzz.cpp
# and the given sources, and the replay of tests/fuzz/corpus/<target>/ as a test.
function(ptui_add_fuzzer target)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  set(name fuzz_${target})
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${target}Fuzz.cpp ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ptfuzzsupport ${F_LIBS})
  # A target has a file or two; batched, the replay driver's weak check of the optional
  # initialiser would meet the target's definition of it.
  set_target_properties(${name} PROPERTIES PTUI_NO_BATCH ON)
  if(PTUI_HAVE_LIBFUZZER)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/FuzzReplayMain.cpp)
  endif()
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${target})
  # -runs=0: the engine runs the corpus it is given and stops without making new inputs. An
  # input that fails is written to a folder of the build's own, never beside the binaries.
  set(artifacts ${CMAKE_CURRENT_BINARY_DIR}/fuzz-artifacts/${target})
  file(MAKE_DIRECTORY ${artifacts})
  add_test(NAME FuzzCorpus.${target} COMMAND ${name} -runs=0 -artifact_prefix=${artifacts}/ ${corpus}
           WORKING_DIRECTORY ${artifacts})
  set_tests_properties(FuzzCorpus.${target} PROPERTIES LABELS fuzz)
endfunction()
