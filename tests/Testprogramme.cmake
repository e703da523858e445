# How ctest runs the test programs, and which of them are window programs.
#
# By default each program is one ctest test, or a few parts of it side by side (TEILE, Google
# Test's shards): started once for every test, the programs spent more processor time starting
# (loading Qt and the modules) than testing. The output of a part that fails names its failed
# tests. -DKV_TESTS_EINZELN=ON makes every test of every program a ctest test of its own instead
# (ctest -R by a test's name; each then starts in a process of its own).
#
# A window program is a test program that links Qt's widgets, however indirectly, or one marked
# FENSTER; the host's own (HOST) are not counted, nor those marked SANITIZER (programs whose code
# no window program reaches: the calculation job, the storage layer). Every test program is
# written to <build>/testprogramme.txt as a line "<target> <kind> <path> <parts>", the kind
# "fenster", "host", "sanitizer" or "sonst", the parts its TEILE (1 without); the sanitizer step
# of scripts/test.sh builds and runs every one of them (the memory test apart, with its check of
# every free), the window programs whole, the others in their parts, and
# scripts/check-fensterprogramme.sh checks that no other links Qt's widgets.
#
# Each ctest test writes its results to <build>/testergebnisse/<test>.xml (Google Test's XML), so
# that the test command can name every skipped test with its reason (scripts/uebersprungen.py):
# ctest itself shows a program's output only when it fails.
# With -DKV_TEST_PCH=ON (the sanitizer tree, clang) every test program reads the headers that
# nearly all of them include precompiled, made once for all (kv_testprogramm_pch below).
# Where that step runs them, the first tree need not build them a second time:
# -DKV_FENSTERTESTS=OFF leaves the window programs out of its build and its ctest,
# -DKV_TESTPROGRAMME=OFF every test program (scripts/test.sh passes both while the sanitizer step
# is on: each test program is then compiled and run once, in that step's tree).
option(KV_TESTS_EINZELN "Every test of a test program as a ctest test of its own" OFF)
option(KV_FENSTERTESTS "Build and run the window and dialog test programs in this tree" ON)
option(KV_TESTPROGRAMME "Build and run the test programs in this tree (OFF: none of them)" ON)
set_property(GLOBAL PROPERTY KV_TESTPROGRAMME "")

# kv_testprogramm(<target> [FENSTER] [HOST] [SANITIZER] [TEILE <n>] [PROPERTIES <test properties>...])
# The program is looked at when its folder is read to the end, so its links may follow the call.
function(kv_testprogramm ziel)
    set_property(GLOBAL PROPERTY KV_TESTPROGRAMM_${ziel} "${ARGN}")
    cmake_language(EVAL CODE "cmake_language(DEFER CALL kv_testprogramm_anmelden ${ziel})")
endfunction()

# TRUE in <ergebnis> if <ziel> links a library whose name matches <muster>, directly or through the
# libraries it links.
function(kv_linkt ziel muster ergebnis)
    set(offen ${ziel})
    set(gesehen "")
    while(offen)
        list(POP_FRONT offen t)
        if(t IN_LIST gesehen)
            continue()
        endif()
        list(APPEND gesehen ${t})
        if(t MATCHES "${muster}")
            set(${ergebnis} TRUE PARENT_SCOPE)
            return()
        endif()
        if(NOT TARGET ${t})
            continue()
        endif()
        get_target_property(importiert ${t} IMPORTED)
        get_target_property(art ${t} TYPE)
        set(bibliotheken "")
        if(NOT importiert AND NOT art STREQUAL "INTERFACE_LIBRARY")
            get_target_property(l ${t} LINK_LIBRARIES)
            if(l)
                list(APPEND bibliotheken ${l})
            endif()
        endif()
        get_target_property(l ${t} INTERFACE_LINK_LIBRARIES)
        if(l)
            list(APPEND bibliotheken ${l})
        endif()
        foreach(b IN LISTS bibliotheken)
            # A static library's private links read "$<LINK_ONLY:x>"; links made from another
            # folder are framed by "::@(...)" markers.
            string(REGEX REPLACE "^\\$<LINK_ONLY:([^$<>]*)>$" "\\1" b "${b}")
            if(b MATCHES "^::@" OR b MATCHES "[$<>]")
                continue()
            endif()
            list(APPEND offen ${b})
        endforeach()
    endwhile()
    set(${ergebnis} FALSE PARENT_SCOPE)
endfunction()

# TRUE in <ergebnis> if <ziel> links Qt's widgets, directly or through the libraries it links.
function(kv_linkt_qt_widgets ziel ergebnis)
    kv_linkt(${ziel} "^Qt6?::Widgets$" linkt)
    set(${ergebnis} ${linkt} PARENT_SCOPE)
endfunction()

# TRUE in <ergebnis> if <ziel> is compiled with Qt's widgets: it links them itself, or links a
# library that passes them on to what links it (not one that keeps them to itself).
function(kv_liest_qt_widgets ziel ergebnis)
    get_target_property(offen ${ziel} LINK_LIBRARIES)
    if(NOT offen)
        set(offen "")
    endif()
    set(gesehen "")
    while(offen)
        list(POP_FRONT offen t)
        string(REGEX REPLACE "^\\$<LINK_ONLY:([^$<>]*)>$" "\\1" t "${t}")
        if(t IN_LIST gesehen OR t MATCHES "^::@" OR t MATCHES "[$<>]")
            continue()
        endif()
        list(APPEND gesehen ${t})
        if(t MATCHES "^Qt6?::Widgets$")
            set(${ergebnis} TRUE PARENT_SCOPE)
            return()
        endif()
        if(TARGET ${t})
            get_target_property(l ${t} INTERFACE_LINK_LIBRARIES)
            if(l)
                list(APPEND offen ${l})
            endif()
        endif()
    endwhile()
    set(${ergebnis} FALSE PARENT_SCOPE)
endfunction()

# With KV_TEST_PCH (clang only) the headers nearly every test file reads (Google Test, the standard
# library's, and for a program that links Qt's widgets Qt's widgets and its test library) are
# compiled once for all test programs (tests/CMakeLists.txt): in the sanitizer tree they took about
# half the compile time of a test file. Three sets: Qt's programs are built position-independent,
# and a precompiled header serves only code built as it was; a program that links Qt without its
# widgets takes the set without Qt, position-independent. A source with options of its own
# (KV_WIE_DAS_PROGRAMM) compiles without.
function(kv_testprogramm_pch ziel)
    if(NOT KV_TEST_PCH)
        return()
    endif()
    kv_linkt_qt_widgets(${ziel} widgets)
    kv_linkt(${ziel} "^Qt6?::" qt)
    if(widgets)
        target_precompile_headers(${ziel} REUSE_FROM kv_pch_qt)
    elseif(qt)
        target_precompile_headers(${ziel} REUSE_FROM kv_pch_gtest_pic)
    else()
        target_precompile_headers(${ziel} REUSE_FROM kv_pch_gtest)
    endif()
endfunction()

# With KV_TEST_PCH every library and program of the tree outside tests/ and bench/ (the build's
# generators included), and the libraries of their own in tests/ (the smoke run's test aid, the
# modules the checks load), read the standard library's headers precompiled, and one compiled with
# Qt's widgets those too (kv_pch_bib_std, kv_pch_bib_qt in tests/CMakeLists.txt): in the sanitizer
# tree most of a batch's compile time went into them, and a generator of a few hundred lines
# without them took longer than most batches. A target with headers precompiled of its own (the
# test programs) is left as it is. Qt's widgets precompiled only for a target that links them
# itself, or a program or shared library that reads them through a library it links
# (kv_liest_qt_widgets): the objects then hold references to Qt (its version tag), and a static
# or object library whose objects the job's Qt-free documents library takes in must not get them
# through a library it links. The precompiled headers are position-independent, so a static or
# object library and a program that reads them is compiled so too (a program as it runs alike).
# Called when the top folder is read to the end.
function(kv_bibliotheken_pch)
    set(ordner ${CMAKE_SOURCE_DIR})
    while(ordner)
        list(POP_FRONT ordner o)
        get_property(unter DIRECTORY ${o} PROPERTY SUBDIRECTORIES)
        foreach(u IN LISTS unter)
            if(NOT u MATCHES "^${CMAKE_SOURCE_DIR}/bench(/|$)")
                list(APPEND ordner ${u})
            endif()
        endforeach()
        set(in_tests FALSE)
        if(o MATCHES "^${CMAKE_SOURCE_DIR}/tests(/|$)")
            set(in_tests TRUE)
        endif()
        get_property(ziele DIRECTORY ${o} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(ziel IN LISTS ziele)
            get_target_property(art ${ziel} TYPE)
            if(in_tests)
                if(NOT art MATCHES "^(SHARED|MODULE)_LIBRARY$")
                    continue()
                endif()
            elseif(NOT art MATCHES "^(SHARED|STATIC|MODULE|OBJECT)_LIBRARY$" AND NOT art STREQUAL "EXECUTABLE")
                continue()
            endif()
            get_target_property(eigene ${ziel} PRECOMPILE_HEADERS)
            get_target_property(geteilt ${ziel} PRECOMPILE_HEADERS_REUSE_FROM)
            if(eigene OR geteilt)
                continue()
            endif()
            get_target_property(direkt ${ziel} LINK_LIBRARIES)
            set(widgets FALSE)
            if(direkt AND ("Qt6::Widgets" IN_LIST direkt OR "Qt::Widgets" IN_LIST direkt))
                set(widgets TRUE)
            elseif(art MATCHES "^(SHARED|MODULE)_LIBRARY$" OR art STREQUAL "EXECUTABLE")
                kv_liest_qt_widgets(${ziel} widgets)
            endif()
            if(art STREQUAL "EXECUTABLE")
                # Position-independent code in a program (CMake's own property would make it
                # -fPIE, which a precompiled header made with -fPIC does not serve).
                target_compile_options(${ziel} PRIVATE -fPIC)
            elseif(art MATCHES "^(STATIC|OBJECT)_LIBRARY$")
                set_target_properties(${ziel} PROPERTIES POSITION_INDEPENDENT_CODE ON)
            endif()
            if(widgets)
                target_precompile_headers(${ziel} REUSE_FROM kv_pch_bib_qt)
            else()
                target_precompile_headers(${ziel} REUSE_FROM kv_pch_bib_std)
            endif()
        endforeach()
    endwhile()
endfunction()

function(kv_testprogramm_anmelden ziel)
    get_property(argumente GLOBAL PROPERTY KV_TESTPROGRAMM_${ziel})
    cmake_parse_arguments(arg "FENSTER;HOST;SANITIZER" "TEILE" "PROPERTIES" ${argumente})
    set(fenster ${arg_FENSTER})
    if(NOT fenster AND NOT arg_HOST)
        kv_linkt_qt_widgets(${ziel} fenster)
    endif()
    set(art sonst)
    if(fenster)
        set(art fenster)
    elseif(arg_HOST)
        set(art host)
    elseif(arg_SANITIZER)
        set(art sanitizer)
    endif()
    kv_testprogramm_pch(${ziel})
    # Every test program can write its parameterised tests as tables (tests/support/Tabellentest.h).
    target_link_libraries(${ziel} PRIVATE kv_tabellentest)
    set(teile 1)
    if(arg_TEILE)
        set(teile ${arg_TEILE})
    endif()
    set_property(GLOBAL APPEND PROPERTY KV_TESTPROGRAMME "${ziel} ${art} $<TARGET_FILE:${ziel}> ${teile}")
    if(NOT KV_TESTPROGRAMME OR (fenster AND NOT KV_FENSTERTESTS))
        set_target_properties(${ziel} PROPERTIES EXCLUDE_FROM_ALL TRUE)
        return()
    endif()
    if(KV_TESTS_EINZELN)
        if(arg_PROPERTIES)
            gtest_discover_tests(${ziel} DISCOVERY_TIMEOUT 60 PROPERTIES ${arg_PROPERTIES})
        else()
            gtest_discover_tests(${ziel} DISCOVERY_TIMEOUT 60)
        endif()
        return()
    endif()
    foreach(teil RANGE 1 ${teile})
        set(name ${ziel})
        if(teile GREATER 1)
            set(name ${ziel}.${teil}von${teile})
        endif()
        math(EXPR index "${teil} - 1")
        # Brief output: only the failed tests and the summary, so a failing part's log is short.
        add_test(NAME ${name} COMMAND ${ziel} --gtest_brief=1)
        if(arg_PROPERTIES)
            set_tests_properties(${name} PROPERTIES ${arg_PROPERTIES})
        endif()
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT GTEST_TOTAL_SHARDS=${teile} GTEST_SHARD_INDEX=${index}
                                                            GTEST_OUTPUT=xml:${CMAKE_BINARY_DIR}/testergebnisse/${name}.xml)
    endforeach()
endfunction()

# After every folder of tests: the list of test programs.
function(kv_testprogramme_schreiben)
    get_property(programme GLOBAL PROPERTY KV_TESTPROGRAMME)
    list(JOIN programme "\n" zeilen)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/testprogramme.txt CONTENT "${zeilen}\n")
endfunction()

# Every source file under tests/ is built into a target: a test file left out of its program's
# source list would never be built, and its tests would never run, without a word. Folders that
# glob their sources take a new file by themselves (at the next build: the globs are
# CONFIGURE_DEPENDS); in a folder that lists its sources by hand, the set-up stops and names the
# file. tests/cmake/ holds the inputs of the build's own checks, not tests.
function(kv_testquellen_pruefen)
    set(basis ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB_RECURSE quellen CONFIGURE_DEPENDS ${basis}/*.cpp)
    list(FILTER quellen EXCLUDE REGEX "^${basis}/cmake/")
    set(gebaut "")
    set(ordner ${basis})
    while(ordner)
        list(POP_FRONT ordner o)
        get_property(unter DIRECTORY ${o} PROPERTY SUBDIRECTORIES)
        list(APPEND ordner ${unter})
        get_property(ziele DIRECTORY ${o} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(ziel IN LISTS ziele)
            get_target_property(art ${ziel} TYPE)
            if(art STREQUAL "INTERFACE_LIBRARY")
                continue()
            endif()
            get_target_property(dateien ${ziel} SOURCES)
            get_target_property(zielordner ${ziel} SOURCE_DIR)
            foreach(d IN LISTS dateien)
                if(d MATCHES "[$<>]")
                    continue()
                endif()
                get_filename_component(d "${d}" ABSOLUTE BASE_DIR "${zielordner}")
                list(APPEND gebaut "${d}")
            endforeach()
        endforeach()
    endwhile()
    set(fehlend "")
    foreach(q IN LISTS quellen)
        if(NOT q IN_LIST gebaut)
            file(RELATIVE_PATH r ${CMAKE_SOURCE_DIR} ${q})
            list(APPEND fehlend "${r}")
        endif()
    endforeach()
    if(fehlend)
        list(JOIN fehlend "\n  " liste)
        message(FATAL_ERROR "Diese Testdateien gehören zu keinem Testprogramm (in die Quellenliste der CMakeLists.txt ihres Ordners "
                            "aufnehmen):\n  ${liste}")
    endif()
endfunction()
