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

# One test executable per folder of tests/, each test case registered with CTest.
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
  # Every test case becomes a CTest test named "Suite.Test" (parameterised:
  # "Instantiation/Suite.Test/ParameterName"), labelled with its folder.
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES NO_PRETTY_TYPES
                       TEST_LIST test_${name}_cases
                       PROPERTIES TIMEOUT 600 LABELS "${name}")
  # Tests of the league server work in their suite's own league on the one
  # server: the tests of a suite run one at a time (the suite's lock), suites
  # side by side, and carry the label league_server, while every other test
  # runs in parallel. The choice is made on the suite's own name, whatever
  # instantiation prefix or parameter suffix the test name has; it runs after
  # the discovery above, on the list that discovery made.
  set(_marks "${CMAKE_CURRENT_BINARY_DIR}/test_${name}_server_marks.cmake")
  file(GENERATE OUTPUT "${_marks}" CONTENT
"include(\"${PROJECT_SOURCE_DIR}/cmake/HlxServerTests.cmake\")
hlx_mark_server_tests(\"${name}\" \"\${test_${name}_cases}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_marks}")
endfunction()
