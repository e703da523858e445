# Checks that the tax modules, which the host loads and unloads at run time, and every library of
# ours they bring with them that the host does not link itself, hold no thread-local storage: what
# is one per thread belongs in a library loaded at start. Such a library goes with the module when
# the host unloads it; its copy would not be the one the host and the job use, and the sanitizer's
# leak check cannot follow its storage once it was unloaded (it stopped with a fatal error at exit).
#   cmake -DLDD=<ldd> -DREADELF=<readelf> -DBAUM=<build tree> -DHOST=<host program>
#         -DMODULE=<modul1.so,modul2.so,...> -P ModulOhneThreadspeicher.cmake
# The libraries are those the dynamic loader resolves for each module (its whole closure), less
# those it resolves for the host, and of them those in the build tree (the system's libraries are
# not ours and stay loaded with Qt).
foreach(pflicht LDD READELF BAUM HOST MODULE)
    if(NOT ${pflicht})
        message(FATAL_ERROR "ModulOhneThreadspeicher: ${pflicht} fehlt")
    endif()
endforeach()
get_filename_component(BAUM "${BAUM}" REALPATH)

# The libraries of the build tree the loader takes for `datei`, itself not included.
function(geladene_bibliotheken datei ergebnis)
    execute_process(COMMAND "${LDD}" "${datei}" OUTPUT_VARIABLE aus RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "ldd las ${datei} nicht")
    endif()
    if(aus MATCHES "not found")
        message(FATAL_ERROR "ldd fand nicht jede Bibliothek von ${datei}:\n${aus}")
    endif()
    string(REPLACE "\n" ";" zeilen "${aus}")
    set(liste "")
    foreach(zeile IN LISTS zeilen)
        if(zeile MATCHES "=> ([^ ]+) \\(")
            get_filename_component(pfad "${CMAKE_MATCH_1}" REALPATH)
            string(FIND "${pfad}" "${BAUM}/" stelle)
            if(stelle EQUAL 0)
                list(APPEND liste "${pfad}")
            endif()
        endif()
    endforeach()
    set(${ergebnis} "${liste}" PARENT_SCOPE)
endfunction()

geladene_bibliotheken("${HOST}" vomHost)
string(REPLACE "," ";" MODULE "${MODULE}")
set(mitgebracht "")
foreach(modul IN LISTS MODULE)
    get_filename_component(modul "${modul}" REALPATH)
    geladene_bibliotheken("${modul}" vomModul)
    list(APPEND mitgebracht "${modul}" ${vomModul})
endforeach()
list(REMOVE_DUPLICATES mitgebracht)
list(REMOVE_ITEM mitgebracht ${vomHost})

set(mit "")
set(gelesen "")
foreach(lib IN LISTS mitgebracht)
    execute_process(COMMAND "${READELF}" -lW "${lib}" OUTPUT_VARIABLE aus RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "readelf las ${lib} nicht")
    endif()
    get_filename_component(name "${lib}" NAME)
    list(APPEND gelesen "${name}")
    if(aus MATCHES "\n[ ]+TLS[ ]")
        list(APPEND mit "${name}")
    endif()
endforeach()
list(JOIN gelesen ", " gelesen)
message(STATUS "Mit den Modulen geladen und geprüft: ${gelesen}")
if(mit)
    list(JOIN mit ", " mit)
    message(FATAL_ERROR "Threadlokaler Speicher in einer Bibliothek, die mit einem Modul zur Laufzeit geladen wird: ${mit}")
endif()
