# Source files built on their own in a unity build (KV_UNITY): each keeps a name to itself (in an
# anonymous namespace, static, a constant) that another file of its target keeps too, and in one
# batch they would meet. scripts/unity-check.py finds such names in the build folder and fails the
# test command on one left in the unity sources; `scripts/unity-check.py build --einzeln` proposes
# the files to list here. A file can instead put its own names in `namespace KV_DATEI_ID { ... }`
# (a name unique per file in a batch) or rename them; then it leaves this list.
function(kv_unity_einzeln ziel)
    if(NOT TARGET ${ziel})
        return()
    endif()
    list(TRANSFORM ARGN PREPEND "${CMAKE_SOURCE_DIR}/")
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${ziel} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
