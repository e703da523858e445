# steuer_modul_formulare(<module target> <name> <ids header>): the module's own form files
# (forms/*.RRC beside the calling CMakeLists.txt) go into the modules' form folder
# (tools/Formulare.cmake, target <name>_formulare), and their control ids become named constants
# in the generated <ids header> (target <name>_form_ids), which also brings the ids of the shared
# forms ("SteuernFormIds.h"): code and tests include it and never write a bare control number.
function(steuer_modul_formulare modul name header)
    file(GLOB formulare CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/forms/*.RRC)
    kv_formulare(${name}_formulare ${formulare})
    add_dependencies(${modul} ${name}_formulare steuern_formulare kv_hilfe)
    set(ids ${CMAKE_CURRENT_BINARY_DIR}/generated/${header})
    add_custom_command(OUTPUT ${ids}
                       COMMAND ambrel_formids ${ids} --include=SteuernFormIds.h ${formulare}
                       DEPENDS ambrel_formids ${formulare} VERBATIM)
    add_custom_target(${name}_form_ids DEPENDS ${ids})
    add_dependencies(${name}_form_ids steuern_form_ids)
    add_dependencies(${modul} ${name}_form_ids)
    target_include_directories(${modul} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/generated)
endfunction()
