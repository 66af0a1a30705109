# Batched compiles: each target's C++ sources compile in batches of PTUI_BATCH_SIZE files,
# one generated file including each batch's sources. The headers (the standard library,
# GoogleTest, the platform's) are then read once a batch instead of once a file, which is
# most of the compile time.
#
# CMake's own unity build writes the includes as absolute paths, so a batch file's content
# differs between two clones of the tree and the compile cache cannot recognise the batch
# from its content in another folder. These batch files name their sources relative to the
# batch file itself, and a clone in another folder writes the very same files.
#
# A source stays out of the batches if it is not C++, is generated, or has flags of its own
# (definitions, options, include folders); a target stays out if PTUI_NO_BATCH is set on it.

set(PTUI_BATCH_SIZE 32 CACHE STRING "Sources per batched compile")

# Writes <file> with <content> only if it differs, so an unchanged batch keeps its time stamp
# and nothing recompiles on a new configure.
function(_ptui_write_if_changed file content)
  if(EXISTS ${file})
    file(READ ${file} old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${file} "${content}")
endfunction()

function(_ptui_batch_target target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
    return()
  endif()
  get_target_property(no_batch ${target} PTUI_NO_BATCH)
  if(no_batch)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  get_target_property(src_dir ${target} SOURCE_DIR)
  get_target_property(bin_dir ${target} BINARY_DIR)
  set(batchable "")
  foreach(src IN LISTS srcs)
    if(src MATCHES "\\$<" OR NOT src MATCHES "\\.(cpp|cc|cxx)$")
      continue()
    endif()
    get_filename_component(path ${src} ABSOLUTE BASE_DIR ${src_dir})
    # A file another target of its folder already batched is batched here too.
    get_source_file_property(batched ${path} TARGET_DIRECTORY ${target} PTUI_BATCHED)
    set(own FALSE)
    foreach(prop GENERATED COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES
                 HEADER_FILE_ONLY)
      get_source_file_property(value ${path} TARGET_DIRECTORY ${target} ${prop})
      if(value)
        set(own TRUE)
      endif()
    endforeach()
    if(batched OR NOT own)
      list(APPEND batchable ${path})
    endif()
  endforeach()
  list(LENGTH batchable count)
  if(count LESS 2)
    return()
  endif()

  set(dir ${bin_dir}/CMakeFiles/${target}.dir/Batches)
  file(MAKE_DIRECTORY ${dir})
  set(index 0)
  set(in_batch 0)
  set(content "")
  set(batches "")
  foreach(path IN LISTS batchable)
    file(RELATIVE_PATH rel ${dir} ${path})
    string(APPEND content "#include \"${rel}\"\n")
    math(EXPR in_batch "${in_batch} + 1")
    if(in_batch EQUAL PTUI_BATCH_SIZE)
      _ptui_write_if_changed(${dir}/batch_${index}.cpp "${content}")
      list(APPEND batches ${dir}/batch_${index}.cpp)
      math(EXPR index "${index} + 1")
      set(in_batch 0)
      set(content "")
    endif()
  endforeach()
  if(in_batch GREATER 0)
    _ptui_write_if_changed(${dir}/batch_${index}.cpp "${content}")
    list(APPEND batches ${dir}/batch_${index}.cpp)
  endif()
  set_source_files_properties(${batchable} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON
                              PTUI_BATCHED ON)
  target_sources(${target} PRIVATE ${batches})
endfunction()

function(_ptui_batch_dir dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    _ptui_batch_target(${target})
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    _ptui_batch_dir(${subdir})
  endforeach()
endfunction()

# ptui_batch_all(): batches every target of the tree; called once every folder is read.
function(ptui_batch_all)
  _ptui_batch_dir(${CMAKE_SOURCE_DIR})
endfunction()
