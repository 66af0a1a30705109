# Small helpers shared by the folders' CMakeLists. Sources are globbed per folder so that
# a new file needs no edit here.

# ptui_glob_sources(<out-var> <dir>): every .cpp/.c under <dir>.
function(ptui_glob_sources out dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# ptui_add_tests(<name> <dir> LIBS ...): one GoogleTest binary for the .cpp files directly
# in <dir>. ctest runs it in shards of about PTUI_TESTS_PER_SHARD tests, each shard one
# process (GoogleTest's own sharding): starting a test process (loading the libraries, and
# under the sanitizers their set-up and the leak check at exit) costs far more than most
# tests, so a process per test would spend the run starting processes. A single test still
# runs alone with --gtest_filter.
set(PTUI_TESTS_PER_SHARD 60 CACHE STRING "Tests per ctest shard of a test binary")
function(ptui_add_tests name dir)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest GTest::gtest_main)
  # The shard count follows the number of test definitions (a parameterised test counts once).
  set(count 0)
  foreach(src ${srcs})
    file(STRINGS ${src} lines REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\(")
    list(LENGTH lines n)
    math(EXPR count "${count} + ${n}")
  endforeach()
  math(EXPR shards "(${count} + ${PTUI_TESTS_PER_SHARD} - 1) / ${PTUI_TESTS_PER_SHARD}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    add_test(NAME ${name}.${i} COMMAND ${name} WORKING_DIRECTORY ${PTUI_BIN_DIR})
    set_tests_properties(${name}.${i} PROPERTIES ENVIRONMENT
      "PTUI_SOURCE_DIR=${CMAKE_SOURCE_DIR};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}")
  endforeach()
endfunction()
