# The form files of the modules. Every form a module opens lies in the folder "ERB" beside the
# module libraries (the modules' resource path): <build>/modules/ERB in the build tree and
# <prefix>/lib/varnel/ERB in an installation. The modules look nowhere else, and the tests read
# the forms from the same folder (KV_FORMULAR_ORDNER), so a form missing there fails a test.
set(KV_FORMULAR_ORDNER ${CMAKE_BINARY_DIR}/modules/ERB)

# kv_formulare(ZIEL FORM.RRC...): copies the forms into the build's form folder (target ZIEL,
# part of every build) and installs them into the installed one (component "Formulare", which
# the tests install on their own).
function(kv_formulare ziel)
    set(kopien)
    foreach(form ${ARGN})
        get_filename_component(name ${form} NAME)
        set(kopie ${KV_FORMULAR_ORDNER}/${name})
        add_custom_command(OUTPUT ${kopie} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${form} ${kopie} DEPENDS ${form} VERBATIM)
        list(APPEND kopien ${kopie})
    endforeach()
    add_custom_target(${ziel} ALL DEPENDS ${kopien})
    install(FILES ${ARGN} DESTINATION ${KV_LIBRARY_DESTINATION}/ERB COMPONENT Formulare)
endfunction()

# kv_listenvorlagen(ZIEL VORLAGE.rpt...): copies list templates into "ERB/repalt" beside the
# module libraries (target ZIEL, part of every build), where the printouts read them, and
# installs them there.
function(kv_listenvorlagen ziel)
    set(kopien)
    foreach(vorlage ${ARGN})
        get_filename_component(name ${vorlage} NAME)
        set(kopie ${CMAKE_BINARY_DIR}/modules/ERB/repalt/${name})
        add_custom_command(OUTPUT ${kopie} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${vorlage} ${kopie} DEPENDS ${vorlage} VERBATIM)
        list(APPEND kopien ${kopie})
    endforeach()
    add_custom_target(${ziel} ALL DEPENDS ${kopien})
    install(FILES ${ARGN} DESTINATION ${KV_LIBRARY_DESTINATION}/ERB/repalt)
endfunction()
