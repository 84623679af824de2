# Run by CTest (not at configure time) for each test program: one CTest test
# per test suite of the program, named "<folder>/<Suite>", which runs the
# suite's cases in one process (--gtest_filter=Suite.*), one after another.
# A process of its own per case paid the program's start-up (loading Qt and
# the libraries, the league arrays, the application object) for every case,
# which was most of the whole run's time; a suite's fixtures are made once
# per process as they are meant to be.
#
# A suite's name is the part of gtest's list before the ".": "Suite",
# "Instantiation/Suite" (value-parameterised) or "Suite/N" (typed, one test
# per type). A suite whose name (an instantiation prefix and a type index
# dropped) starts with "Server" needs the league server: it carries the label
# league_server besides its folder. Each suite works in a league of its own
# on the one server (tests/support/leagueserver.h), so suites run side by
# side.
#
# The list of suites is read from the program when it is newer than the list
# kept beside it.

# The suite's own name, without an instantiation prefix or a type index.
function(hlx_suite_base suite out)
  string(REGEX REPLACE "/[0-9]+$" "" _base "${suite}")  # typed: Suite/0
  string(REGEX REPLACE "^.*/" "" _base "${_base}")       # Instantiation/Suite
  set(${out} "${_base}" PARENT_SCOPE)
endfunction()

# The suites of gtest's --gtest_list_tests output, in its order.
function(hlx_suites_of_listing listing out)
  set(_suites "")
  string(REPLACE "\n" ";" _lines "${listing}")
  foreach(_line IN LISTS _lines)
    # a suite line starts in the first column and ends its name with "."
    # (typed suites add "  # TypeParam = ..."); case lines are indented
    if(_line MATCHES "^([^ #][^ ]*)\\.( |$)")
      list(APPEND _suites "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} "${_suites}" PARENT_SCOPE)
endfunction()

function(hlx_add_suite_tests folder exe workdir)
  if(NOT EXISTS "${exe}")
    add_test("${folder}/NOT_BUILT" "${folder}_NOT_BUILT")
    return()
  endif()
  set(_list "${workdir}/test_${folder}_suites.txt")
  if(NOT EXISTS "${_list}" OR NOT "${_list}" IS_NEWER_THAN "${exe}")
    execute_process(COMMAND "${exe}" --gtest_list_tests
                    WORKING_DIRECTORY "${workdir}"
                    TIMEOUT 60
                    OUTPUT_VARIABLE _listing
                    ERROR_VARIABLE _errors
                    RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR "cannot list the tests of ${exe} (${_rc}):\n${_listing}\n${_errors}")
    endif()
    hlx_suites_of_listing("${_listing}" _found)
    if(NOT _found)
      message(FATAL_ERROR "${exe} lists no test suite:\n${_listing}")
    endif()
    list(JOIN _found "\n" _text)
    file(WRITE "${_list}.tmp" "${_text}\n")
    file(RENAME "${_list}.tmp" "${_list}")
  endif()
  file(STRINGS "${_list}" _suites)
  foreach(_suite IN LISTS _suites)
    set(_name "${folder}/${_suite}")
    add_test("${_name}" "${exe}" "--gtest_filter=${_suite}.*")
    hlx_suite_base("${_suite}" _base)
    set(_labels "${folder}")
    if(_base MATCHES "^Server")
      list(APPEND _labels league_server)
    endif()
    # the programs' own end-to-end runs (the app and tools folders) take the
    # longest: they start first when CTest has no times of an earlier run
    set(_cost 0)
    if(folder STREQUAL "app" OR folder STREQUAL "tools")
      set(_cost 1000)
    endif()
    # so do the league server's rule suites that run its hosts and hold
    # owners' sessions (a minute or two each, mostly waiting on the server)
    if(folder STREQUAL "server" AND _base MATCHES "^(ServerOwner(Limits|Rights|Bounds)|ServerLockGuard)$")
      set(_cost 1000)
    endif()
    set_tests_properties("${_name}" PROPERTIES
      WORKING_DIRECTORY "${workdir}"
      TIMEOUT 900
      LABELS "${_labels}"
      COST ${_cost}
      # tests/support/test_main.cpp says so when every case of the run was
      # skipped and none failed
      SKIP_REGULAR_EXPRESSION "every test of this run was skipped")
    # the suites that stop their own league server measure how the program
    # answers meanwhile: they run alone, not beside suites that load the machine
    if(_base MATCHES "^ServerStalled")
      set_tests_properties("${_name}" PROPERTIES RUN_SERIAL TRUE)
    endif()
    # (the owner's session suite runs beside the others: the prepared XA
    # transactions it leaves are the server's, not a league's, and the host of
    # any league whose statement meets a lock ends every one; its case takes
    # such an end, logged and recorded by that host, where it comes first)
    # the owner's bounds suite times another owner's sign-in beside forty busy
    # statements of one owner's (the server's thread pool gives each its
    # turn): beside the other suites' statements on the same cores the sign-in
    # waited on the machine, not on the owner (20 s in a clean clone's run
    # beside them; its bound is 10).
    # It runs alone.
    if(_base STREQUAL "ServerOwnerBounds")
      set_tests_properties("${_name}" PROPERTIES RUN_SERIAL TRUE)
    endif()
  endforeach()
endfunction()
