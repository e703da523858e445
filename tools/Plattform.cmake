# The small platform layers that every program and module loads together are built into one shared
# library, kvplattform: each library costs the loader a mapping, its relocations and a place in
# every symbol search at each start. A layer keeps its folder, its include path and its own list of
# what it uses: kv_schicht compiles its sources as the object library <name>_teile against the
# layers it names only (so a layer still cannot include one above it), folds them into
# kvplattform, and makes the target <name> that others link: the layer's include path, the layers
# below it, and kvplattform. Included by the top CMakeLists.txt before the layers.

add_library(kvplattform SHARED)
# Beside the other libraries of the platform, where the layer check looks for them.
set_target_properties(kvplattform PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/platform)

# kv_schicht(<name> SOURCES <files...> [USES <layers and outside libraries...>] [PRIVATE <libraries...>])
# Layers named in USES must come before this one.
function(kv_schicht name)
    cmake_parse_arguments(S "" "" "SOURCES;USES;PRIVATE" ${ARGN})
    set(teile_uses "")
    foreach(u IN LISTS S_USES)
        if(TARGET ${u}_teile)
            list(APPEND teile_uses ${u}_teile)
        else()
            list(APPEND teile_uses ${u})
        endif()
    endforeach()
    add_library(${name}_teile OBJECT ${S_SOURCES})
    set_target_properties(${name}_teile PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_include_directories(${name}_teile PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_link_libraries(${name}_teile PUBLIC ${teile_uses} PRIVATE ${S_PRIVATE})
    target_link_libraries(kvplattform PRIVATE ${name}_teile)

    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_link_libraries(${name} INTERFACE ${S_USES} kvplattform)
endfunction()
