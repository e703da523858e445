// The source of the test programs' precompiled headers (tests/CMakeLists.txt, KV_TEST_PCH): empty.
