# Run by CTest (not at configure time), after a test folder's cases were
# discovered: gives every case whose suite needs the league server its
# suite's lock (league_server_<folder>_<suite>) and the league_server label.
# Each suite of a test program works in a league of its own on the one server
# (see tests/support/leagueserver.h), so suites run side by side while the
# cases of one suite take turns.
#
# A suite needs the league server when its name starts with "Server". A case
# name is "Suite.Test", "Instantiation/Suite.Test/Param" (value-parameterised)
# or "Suite/N.Test" (typed): the suite is the part before the first ".", with
# an instantiation prefix and a type index dropped.
function(hlx_server_suite_of testname out)
  string(FIND "${testname}" "." _dot)
  if(_dot LESS 0)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${testname}" 0 ${_dot} _suite)
  string(REGEX REPLACE "/[0-9]+$" "" _suite "${_suite}")  # typed: Suite/0
  string(REGEX REPLACE "^.*/" "" _suite "${_suite}")      # Instantiation/Suite
  set(${out} "${_suite}" PARENT_SCOPE)
endfunction()

function(hlx_mark_server_tests folder cases)
  foreach(_case IN LISTS cases)
    hlx_server_suite_of("${_case}" _suite)
    if(_suite MATCHES "^Server")
      set_tests_properties("${_case}" PROPERTIES RESOURCE_LOCK league_server_${folder}_${_suite}
                           LABELS "${folder};league_server")
    endif()
  endforeach()
endfunction()
