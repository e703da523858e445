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

kv_unity_einzeln(Quem
    App/Steuern/Erb/dialoge/QuemAllgAngabenDialog.cpp
    App/Steuern/Erb/dialoge/QuemAnlagenDialoge.cpp
    App/Steuern/Erb/dialoge/QuemKapForderungDialog.cpp
    App/Steuern/Erb/dialoge/QuemLaFoDialoge.cpp
    App/Steuern/Erb/dialoge/QuemVermoegenslisten.cpp
    App/Steuern/Erb/dialoge/QuemVorschenkDialoge.cpp
    App/Steuern/Erb/dialoge/QuemWkBezuegeDialog.cpp
    App/Steuern/Erb/erbp13_1_2009/CQuemP13_1_2009FormView.cpp
    App/Steuern/Erb/erbp13a/CQuemP13AFormView.cpp
    App/Steuern/Erb/erbp13a2009/CQuemP13A2009FormView.cpp
    App/Steuern/Erb/erbp13a2016/CQuemP13A2016FormView.cpp
    App/Steuern/Erb/erbp13c2009/CQuemHingegebeneVGDialog.cpp
    App/Steuern/Erb/erbp13c2009/CQuemP13C2009FormView.cpp
    App/Steuern/Erb/erbp13c2009/QuemAnlageAnsicht.cpp
    App/Steuern/Erb/erbst1/QuemSt1FormView.cpp
    App/Steuern/Erb/erbst1/QuemSt1Seite12.cpp
    App/Steuern/Erb/erbst1/QuemSt1Seite34.cpp
    App/Steuern/Erb/erwerber/QuemAuslaendischeERBStDialog.cpp
    App/Steuern/Erb/erwerber/QuemErwerbeDialog.cpp
    App/Steuern/Erb/erwerber/QuemErwerberAngabenDialog.cpp
    App/Steuern/Erb/erwerber/QuemErwerberFormView.cpp
    App/Steuern/Erb/erwerber/QuemSonstAntraegeDialog.cpp
    App/Steuern/Erb/main/ERBMainAppAbgleich.cpp
    App/Steuern/Erb/main/ERBMainAppMenu.cpp
    App/Steuern/Erb/main/QuemFinanzamtAuswahl.cpp
)
kv_unity_einzeln(quem_calc
    App/Steuern/Erb/calc/Entlastungspruefung.cpp
    App/Steuern/Erb/calc/QuemCalcSchulden.cpp
)
kv_unity_einzeln(quem_listen
    App/Steuern/Erb/listen/QuemBewertung.cpp
    App/Steuern/Erb/listen/QuemListen.cpp
)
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
