# Every script under tests/scripts is a test. A build without the test executables runs them too, as one seed must
# play the same in every build; a release build leaves out those of the developer options (debug_*), which it lacks.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/scripts/*.play)
if(NOT BRACKWOLD_DEBUG)
    list(FILTER scripts EXCLUDE REGEX "/debug_[^/]*$")
endif()
foreach(script ${scripts})
    add_test(NAME ${script} COMMAND playtest script ${CMAKE_CURRENT_LIST_DIR}/${script})
endforeach()
