# Read by ctest in the test list of the folders named in tests/CMakeLists.txt, after the tests
# found in the test programs: the tests that run longest get a COST, and ctest starts the tests
# of highest COST first. On a fresh build tree ctest has no timings of its own yet; without this
# the long ones may start last and leave the other cores waiting at the end. Names ctest does not
# know are passed over (without KV_TESTS_EINZELN the programs' parts carry their COST themselves).
set_tests_properties(VarnelDurchgangTest.WholeDeclarationThroughTheWidgets VarnelTempoTest.LargeDeclarationAgainstItsLoading
                     PROPERTIES COST 1000)
