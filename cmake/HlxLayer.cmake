# One static library per layer, made of every source file under its folder.
# A layer links the layers below it; new files join their layer without a
# change here (the glob is re-checked at build time).
function(hlx_layer name)
  cmake_parse_arguments(L "" "" "DEPS;LIBS" ${ARGN})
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
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/src")
  target_link_libraries(${name} PUBLIC ${L_DEPS} ${L_LIBS})
endfunction()

# One test executable per folder of tests/, each test suite registered with CTest.
function(hlx_test_folder name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp"
       "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h")
  if(NOT _src)
    return()
  endif()
  add_executable(test_${name} ${_src})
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
