// The opening of an annex window, for both modules alike: a window of the same kind that shows the
// same record of the same declaration of the same module is brought to the front instead of a
// second one (never a window of another module or project, SteuerFensterEigner.h); else the
// window is made, its form opened and the window shown in the host's MDI area. A window that cannot
// be made, opened or shown goes again at once (nothing half made stays), and the command says it
// failed.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "SteuerAnlageFenster.h"

class MapBase;
class TModulDll;

namespace steueranlage {
// The window shown in the host's MDI area for `eigner` whose kind and record `passt`; none.
CSteuerAnlageFenster* OffenesFenster(const SteuerFensterEigner& eigner, const std::function<bool(CSteuerAnlageFenster&)>& passt);
// Whether the module can show windows (a host with an MDI area in a widget program); if not, the
// user was told and `antwort` is the command's result.
bool FensterMoeglich(TModulDll& modul, int& antwort);
// Makes a window (`mache`, none when it cannot), opens its form and shows it for `eigner` under
// `titel` (empty: the document's title); the command's result. A window that could not be made,
// opened or shown is gone again.
int ZeigeNeues(TModulDll& modul, const std::function<std::unique_ptr<CSteuerAnlageFenster>()>& mache, const SteuerFensterEigner& eigner,
               const std::string& titel);
}  // namespace steueranlage

// What opening an annex window of kind `F` is given.
template <class F>
struct SteuerAnlageAufruf {
    const MapBase* m_pErklaerung = nullptr;  // the declaration open now
    const MapBase* m_pSatz = nullptr;        // the record the annex is for; none: the declaration's annex
    // The record an open window shows now (none: the window is a declaration's annex).
    std::function<const MapBase*(F&)> m_Zeigt{};
    // A new window over the module's current records; none when it cannot be made.
    std::function<std::unique_ptr<F>()> m_Mache{};
    std::string m_Titel{};  // the title in the MDI area; empty: the document's
};

// Opens the annex window of kind `F`: the one shown already for the same declaration and record
// comes to the front; else a new one is made, opened and shown. kBefehlAusgefuehrt, or the result
// of what failed (the user was told).
template <class F>
int SteuerZeigeAnlageFenster(TModulDll& modul, const SteuerAnlageAufruf<F>& aufruf) {
    int antwort = 0;
    if (!steueranlage::FensterMoeglich(modul, antwort)) return antwort;
    const SteuerFensterEigner eigner = SteuerEigner(modul, aufruf.m_pErklaerung);
    const SteuerSatzKennung satz = SteuerKennung(aufruf.m_pSatz);
    // The kind exactly: a window made from another kind is another annex.
    CSteuerAnlageFenster* offen = steueranlage::OffenesFenster(eigner, [&](CSteuerAnlageFenster& f) {
        if (typeid(f) != typeid(F)) return false;
        return SteuerKennung(aufruf.m_Zeigt ? aufruf.m_Zeigt(static_cast<F&>(f)) : nullptr) == satz;
    });
    if (offen) {
        SteuerAktiviereAnlageFenster(&offen->Basisdokument());
        return kBefehlAusgefuehrt;
    }
    return steueranlage::ZeigeNeues(
        modul, [&]() -> std::unique_ptr<CSteuerAnlageFenster> { return aufruf.m_Mache ? aufruf.m_Mache() : nullptr; }, eigner,
        aufruf.m_Titel);
}
