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

kv_unity_einzeln(Palvorn
    App/Steuern/Snk/dialogs/PalvornBankverbindungDialog.cpp
    App/Steuern/Snk/dialogs/PalvornEinzelDialoge.cpp
    App/Steuern/Snk/dialogs/PalvornGegenleistungenDialog.cpp
    App/Steuern/Snk/dialogs/PalvornKapForderungDialog.cpp
    App/Steuern/Snk/dialogs/PalvornSonstAntraegeDialog.cpp
    App/Steuern/Snk/dialogs/PalvornVermoegenslisten.cpp
    App/Steuern/Snk/main/PalvornAuswahlDialoge.cpp
    App/Steuern/Snk/snkgua/PalvornGegenleistungenFormView.cpp
    App/Steuern/Snk/snkp13_1_2009/CPalvornP13_1_2009FormView.cpp
    App/Steuern/Snk/snkp13a/CPalvornP13AFormView.cpp
    App/Steuern/Snk/snkp13a2009/CPalvornP13A2009Document.cpp
    App/Steuern/Snk/snkp13a2009/CPalvornP13A2009FormView.cpp
    App/Steuern/Snk/snkp13a2016/CPalvornP13A2016FormView.cpp
    App/Steuern/Snk/snkp13c2009/CPalvornP13C2009FormView.cpp
    App/Steuern/Snk/snkst1/PalvornSt1FormView.cpp
    App/Steuern/Snk/snkst1/PalvornSt1Nachrichten.cpp
    App/Steuern/Snk/snkst1/PalvornSt1Seite12.cpp
    App/Steuern/Snk/snkst1/PalvornSt1Seite34.cpp
)
kv_unity_einzeln(palvorn_calc
    App/Steuern/Snk/calc/PalvornCalcBetrieb.cpp
    App/Steuern/Snk/calc/PalvornCalcHaerte.cpp
    App/Steuern/Snk/calc/PalvornCalcStundung.cpp
)

# Files that came with the shared core and the reshaped runs.
