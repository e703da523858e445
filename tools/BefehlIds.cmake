# Named command ids: a module's or layer's command-id file (one line "Name Id  # what it does")
# becomes a header of constants, so that code and tests write names, as they do for the control
# ids of the form files. The ids are written into the host's menus, tool bars, project trees and
# job addresses: they never change.
#
# Included from a CMakeLists.txt it defines kv_befehl_ids(); run with "cmake -P" it generates:
#   cmake -DIN=<file.ids> -DOUT=<header.h> -DNAMESPACE=<name> -P BefehlIds.cmake
if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.20)
    file(STRINGS "${IN}" zeilen ENCODING UTF-8)
    get_filename_component(quelle "${IN}" NAME)
    set(text "// GENERATED from ${quelle} by tools/BefehlIds.cmake; do not edit. The command ids, named as in\n// that file; the numbers are stored by the host and never change.\n#pragma once\n\nnamespace ${NAMESPACE} {\n\n")
    set(namen "")
    set(ids "")
    set(nr 0)
    foreach(zeile IN LISTS zeilen)
        math(EXPR nr "${nr} + 1")
        string(STRIP "${zeile}" zeile)
        if(zeile STREQUAL "" OR zeile MATCHES "^#")
            continue()
        endif()
        if(NOT zeile MATCHES "^([A-Za-z][A-Za-z0-9_]*)[ \t]+([1-9][0-9]*)[ \t]*(#[ \t]*(.*))?$")
            message(FATAL_ERROR "${quelle}:${nr}: erwartet \"Name Id  # Bedeutung\": ${zeile}")
        endif()
        set(name "${CMAKE_MATCH_1}")
        set(id "${CMAKE_MATCH_2}")
        set(bedeutung "${CMAKE_MATCH_4}")
        if(id GREATER 65535)
            message(FATAL_ERROR "${quelle}:${nr}: Id ${id} liegt über 65535")
        endif()
        if(name IN_LIST namen)
            message(FATAL_ERROR "${quelle}:${nr}: Name ${name} steht zweimal in der Datei")
        endif()
        if(id IN_LIST ids)
            message(FATAL_ERROR "${quelle}:${nr}: Id ${id} steht zweimal in der Datei")
        endif()
        list(APPEND namen "${name}")
        list(APPEND ids "${id}")
        if(bedeutung)
            string(APPEND text "// ${bedeutung}\n")
        endif()
        string(APPEND text "inline constexpr unsigned ${name} = ${id};\n")
    endforeach()
    string(APPEND text "\n}  // namespace ${NAMESPACE}\n")
    # Rewritten only when the content changes, so that an unchanged file rebuilds nothing.
    if(EXISTS "${OUT}")
        file(READ "${OUT}" alt)
        if(alt STREQUAL text)
            return()
        endif()
    endif()
    file(WRITE "${OUT}" "${text}")
    return()
endif()

set(KV_BEFEHL_IDS_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

# kv_befehl_ids(<target> <file.ids> <Header.h> <namespace>): generates <Header.h> from the file
# into <target>'s build folder "generated" and puts it on the target's public include path.
function(kv_befehl_ids target ids header namespace)
    get_filename_component(ids "${ids}" ABSOLUTE)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/generated/${header}")
    add_custom_command(OUTPUT "${out}"
                       COMMAND "${CMAKE_COMMAND}" -DIN=${ids} -DOUT=${out} -DNAMESPACE=${namespace} -P "${KV_BEFEHL_IDS_SCRIPT}"
                       DEPENDS "${ids}" "${KV_BEFEHL_IDS_SCRIPT}"
                       COMMENT "Command ids ${header}"
                       VERBATIM)
    add_custom_target(${target}_befehl_ids DEPENDS "${out}")
    add_dependencies(${target} ${target}_befehl_ids)
    target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_BINARY_DIR}/generated")
endfunction()
