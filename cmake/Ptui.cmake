# Small helpers shared by the folders' CMakeLists. Sources are globbed per folder so that
# a new file needs no edit here.

# ptui_glob_sources(<out-var> <dir>): every .cpp/.c under <dir>.
function(ptui_glob_sources out dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# ptui_add_tests(<name> <dir> LIBS ...): one GoogleTest binary for the .cpp files directly
# in <dir>; each test runs in its own process under ctest.
function(ptui_add_tests name dir)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PTUI_BIN_DIR}
                       PROPERTIES ENVIRONMENT "PTUI_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
