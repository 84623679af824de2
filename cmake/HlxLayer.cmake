# With HLX_UNITY a target's sources are compiled in batches: the files of one
# folder, in name order, HLX_UNITY_BATCH at a time, each batch one compiler
# run (the Qt and standard headers are read once a batch, not once a file).
# A batch never spans two folders, so a file added to one folder changes the
# batches of that folder only and the compiler cache keeps the others. The
# batch file names its sources by a path relative to itself, so two clones
# compile the same text and share the compiler cache. Names local to a file
# (anonymous namespace, static) must differ between the files of a folder; a
# file that cannot share a batch says so with the source property
# SKIP_UNITY_BUILD_INCLUSION and is compiled on its own.
#
# A window file (src/windows/<group>/name.cpp) keeps its short names (C, W,
# design, events, kForm) apart from its batch instead: its anonymous namespace
# stands inside a namespace named after the file,
#   namespace name_cpp {
#   namespace {
#   using C = NameControl;
#   ...
#   } // namespace
#   } // namespace name_cpp
# and a function the header declares, defined at global scope, reaches those
# names with `using namespace name_cpp;` as its first line. The directive stays
# inside the function: at file scope (or inside the anonymous namespace) it
# would reach the next files of the batch and bring their clashes back, and so
# would a file-scope alias (`using C = ...`) outside the file's namespace.
function(hlx_unity target)
  if(NOT HLX_UNITY)
    return()
  endif()
  get_target_property(_srcs ${target} SOURCES)
  get_target_property(_tdir ${target} SOURCE_DIR)
  get_target_property(_bdir ${target} BINARY_DIR)
  set(_out "${_bdir}/CMakeFiles/${target}.dir/batches")
  set(_keys "")
  foreach(_s IN LISTS _srcs)
    if(NOT _s MATCHES "\\.(cpp|cc)$")
      continue()
    endif()
    get_source_file_property(_skip "${_s}" SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(_hdr "${_s}" HEADER_FILE_ONLY)
    get_source_file_property(_batched "${_s}" HLX_BATCHED)
    # a file another target of this folder batched is HEADER_FILE_ONLY here
    # too, and is batched again for this one
    if(_skip OR (_hdr AND NOT _batched))
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH _s BASE_DIRECTORY "${_tdir}" OUTPUT_VARIABLE _abs)
    cmake_path(GET _abs PARENT_PATH _dir)
    file(RELATIVE_PATH _key "${PROJECT_SOURCE_DIR}" "${_dir}")
    string(MAKE_C_IDENTIFIER "${_key}" _key)
    if(NOT DEFINED _n_${_key})
      set(_n_${_key} 0)
      list(APPEND _keys ${_key})
    endif()
    math(EXPR _batch "${_n_${_key}} / ${HLX_UNITY_BATCH}")
    math(EXPR _n_${_key} "${_n_${_key}} + 1")
    file(RELATIVE_PATH _rel "${_out}" "${_abs}")
    string(APPEND _text_${_key}_${_batch} "#include \"${_rel}\"\n")
    set_source_files_properties("${_s}" PROPERTIES HEADER_FILE_ONLY ON HLX_BATCHED ON)
  endforeach()
  if(_keys AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # a batch includes its files as headers: GCC would warn of every type
    # that holds a file-local (anonymous namespace) type, which in a file of
    # its own is no fault
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  foreach(_key IN LISTS _keys)
    math(EXPR _last "(${_n_${_key}} - 1) / ${HLX_UNITY_BATCH}")
    foreach(_batch RANGE ${_last})
      set(_file "${_out}/${_key}_${_batch}.cpp")
      # written only when it changes, so a new configure rebuilds nothing
      file(CONFIGURE OUTPUT "${_file}" CONTENT "// one batch of ${target} (HLX_UNITY)\n${_text_${_key}_${_batch}}")
      target_sources(${target} PRIVATE "${_file}")
    endforeach()
  endforeach()
endfunction()

# With HLX_PCH a target compiles the standard headers once, into a
# precompiled header (cmake/pch/std.h; tests.h adds Google Test's), rather
# than once a file. A target with a precompiled header of its own keeps it.
# The first target of each kind (the platform layer, the test support
# library) compiles it and every later one uses that one (REUSE_FROM): their
# options differ only in warnings, which a precompiled header does not hold,
# and with the same -O, -g and -f options as its own a target would compile
# the same header again (a compiler cache hit still copies 100-200 MB). A
# header that does not fit a target's options is a -Winvalid-pch warning,
# an error in src/. OWN gives the target one of its own (the kit adds its
# Qt headers to it).
function(hlx_pch target)
  cmake_parse_arguments(P "TESTS;OWN" "" "" ${ARGN})
  if(NOT HLX_PCH)
    return()
  endif()
  get_target_property(_own ${target} PRECOMPILE_HEADERS)
  if(_own)
    return()
  endif()
  # named through an include folder, not by path, so that the generated
  # header is the same text in every clone (the compiler cache)
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports the standard library's inlined string copies from a
    # precompiled header as if they were the project's code (they are system
    # headers, silent, in a build without one): its known false positives of
    # these four warnings at -O2 (and of its fences under ThreadSanitizer).
    # A build without HLX_PCH keeps them all.
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
                           -Wno-stringop-overread -Wno-restrict -Wno-tsan)
  endif()
  if(P_TESTS)
    set(_kind tests)
  else()
    set(_kind std)
  endif()
  get_property(_owner GLOBAL PROPERTY HLX_PCH_OWNER_${_kind})
  if(_owner AND NOT P_OWN)
    target_precompile_headers(${target} REUSE_FROM ${_owner})
    return()
  endif()
  if(NOT P_OWN)
    set_property(GLOBAL PROPERTY HLX_PCH_OWNER_${_kind} ${target})
  endif()
  if(P_TESTS)
    # the header every test file includes first (tests/CMakeLists.txt) is the
    # precompiled header's first, as no text may come before it
    target_precompile_headers(${target} PRIVATE <support/build_paths.h> <pch/tests.h>)
  else()
    target_precompile_headers(${target} PRIVATE <pch/std.h>)
  endif()
endfunction()

# HLX_TEST_FLAGS on a test program or test library
function(hlx_test_flags target)
  if(HLX_TEST_FLAGS)
    separate_arguments(_flags UNIX_COMMAND "${HLX_TEST_FLAGS}")
    target_compile_options(${target} PRIVATE ${_flags})
  endif()
endfunction()

# One static library per layer, made of every source file under its folder.
# A layer links the layers below it; new files join their layer without a
# change here (the glob is re-checked at build time).
function(hlx_layer name)
  cmake_parse_arguments(L "NO_UNITY;OWN_PCH" "" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp"
       "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h")
  # the program's main() is the executable's own, not the app layer's
  list(FILTER _src EXCLUDE REGEX "/src/app/main\\.cpp$")
  # a layer's modules/ are libraries of their own, loaded when first needed
  list(FILTER _src EXCLUDE REGEX "/src/${name}/modules/")
  if(NOT _src)
    # a layer with nothing in it yet still links as a library
    set(_empty "${PROJECT_BINARY_DIR}/layer_${name}_empty.cpp")
    file(WRITE "${_empty}" "// the ${name} layer has no sources of its own yet\n")
    set(_src "${_empty}")
  endif()
  add_library(${name} STATIC ${_src})
  if(NOT L_NO_UNITY)
    hlx_unity(${name})
  endif()
  if(L_OWN_PCH)
    hlx_pch(${name} OWN)
  else()
    hlx_pch(${name})
  endif()
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/src")
  target_link_libraries(${name} PUBLIC ${L_DEPS} ${L_LIBS})
endfunction()

# One test executable per folder of tests/, each test suite registered with CTest.
# With HLX_UNITY its files are compiled in batches as a layer's are, unless
# the folder says NO_UNITY; the files named after ALONE (paths inside the
# folder) are compiled on their own, as they repeat a file-local name of
# another file of their batch.
function(hlx_test_folder name)
  cmake_parse_arguments(T "NO_UNITY" "" "DEPS;ALONE" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp"
       "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h")
  if(NOT _src)
    return()
  endif()
  add_executable(test_${name} ${_src})
  foreach(_f IN LISTS T_ALONE)
    set_source_files_properties("${name}/${_f}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
  if(NOT T_NO_UNITY)
    hlx_unity(test_${name})
  endif()
  hlx_pch(test_${name} TESTS)
  hlx_test_flags(test_${name})
  target_link_libraries(test_${name} PRIVATE hlx_testsupport ${T_DEPS})
  # Every test suite becomes a CTest test named "<folder>/<Suite>" that runs
  # its cases in one process, labelled with its folder (and league_server for
  # the suites named Server*); see cmake/HlxSuiteTests.cmake.
  set(_suites "${CMAKE_CURRENT_BINARY_DIR}/test_${name}_suites.cmake")
  file(GENERATE OUTPUT "${_suites}" CONTENT
"include(\"${PROJECT_SOURCE_DIR}/cmake/HlxSuiteTests.cmake\")
hlx_add_suite_tests(\"${name}\" \"$<TARGET_FILE:test_${name}>\" \"${CMAKE_CURRENT_BINARY_DIR}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_suites}")
endfunction()
