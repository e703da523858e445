# Checks that the tax modules, which the host loads and unloads at run time, hold no thread-local
# storage of their own: what is one per thread belongs in a library loaded at start. A module's
# own copy would not be the one the host and the job use, and the sanitizer's leak check cannot
# follow such storage once the module was unloaded (it stopped with a fatal error at exit).
#   cmake -DREADELF=<readelf> -DLIBS=<modul1.so,modul2.so,...> -P ModulOhneThreadspeicher.cmake
string(REPLACE "," ";" LIBS "${LIBS}")
set(mit "")
foreach(lib IN LISTS LIBS)
    execute_process(COMMAND "${READELF}" -lW "${lib}" OUTPUT_VARIABLE aus RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "readelf las ${lib} nicht")
    endif()
    if(aus MATCHES "\n[ ]+TLS[ ]")
        get_filename_component(name "${lib}" NAME)
        list(APPEND mit "${name}")
    endif()
endforeach()
if(mit)
    list(JOIN mit ", " mit)
    message(FATAL_ERROR "Threadlokaler Speicher in einem zur Laufzeit geladenen Modul: ${mit}")
endif()
