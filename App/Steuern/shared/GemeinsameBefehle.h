// The commands both tax modules carry alike in a module's command table (Befehlstabelle.h): the
// same menu place, text, key, project-tree caption, tool-bar place and handler of the module
// object. A module names only what is its own: the command's id, when it is enabled and the work
// ids that run it.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "Befehlstabelle.h"

namespace befehlsmenue {
enum class Gemeinsam {
    Mantelbogen,
    Steuerentlastungen,
    Alternativen,
    Berechnung,
    ErlaeuterungenWord,
    ErlaeuterungenExcel,
    Abrechnungspositionen,
    Gebuehrenvorschlag,
    BerechnungAusgeben,
    Formulardruck,
    Anlageblaetter,
    KanzleiMandant,
    KanzleiProjekt,
    HilfeInhalt,
    Hilfe,
    Hilfesuche,
    Listenansicht,
};
}  // namespace befehlsmenue

template <class App>
class TGemeinsameBefehle {
public:
    using Bedingung = bool (*)(App&);
    // A handler: a member function of the module object (or of the frame it is built on), or a
    // dialog the row shows.
    template <auto Methode>
    static constexpr TBefehlsFn<App> Mit = &TBefehlsHandler<App>::template Mit<Methode>;
    template <class Dialog>
    static constexpr TBefehlsFn<App> Zeige = &TBefehlsHandler<App>::template Zeige<Dialog>;

    // `baum`: while the module's project-tree rows show.
    explicit constexpr TGemeinsameBefehle(Bedingung baum) : m_Baum(baum) {}

    // The row of command `art` with the module's id, enabling and work ids; `baumText` names the
    // row in the project tree where the module words it its own way.
    TBefehl<App> operator()(befehlsmenue::Gemeinsam art, unsigned id, Bedingung aktiv, std::vector<unsigned long> workIds,
                            const char* baumText = nullptr) const {
        static_assert(VollstaendigeArten());
        const Art& a = kArten[static_cast<std::size_t>(art)];
        TBefehl<App> b{id, a.m_Menue, a.m_Text, a.m_Taste, aktiv, {}, std::move(workIds), a.m_bToolbar, a.m_Handler};
        if (const char* text = baumText ? baumText : a.m_Baum) b.m_Baum = {{text, m_Baum}};
        return b;
    }

private:
    struct Art {
        befehlsmenue::Gemeinsam m_Art;
        const char* m_Menue;
        const char* m_Text;
        const char* m_Taste;
        const char* m_Baum;  // caption in the project tree; none: not in the tree
        bool m_bToolbar;
        TBefehlsFn<App> m_Handler;
    };
    static constexpr Art kArten[] = {
        {befehlsmenue::Gemeinsam::Mantelbogen, befehlsmenue::kErfassung, "&Mantelbogen\tStrg+M", "Ctrl+M", "Mantelbogen", true,
         Mit<&App::BefehlMantelbogen>},
        {befehlsmenue::Gemeinsam::Steuerentlastungen, befehlsmenue::kErfassung, "Anlage S&teuerentlastungen\tStrg+T", "Ctrl+T", nullptr,
         true, Mit<&App::BefehlSteuerentlastungen>},
        {befehlsmenue::Gemeinsam::Alternativen, befehlsmenue::kErfassung, "A&lternativen", "", nullptr, false,
         Mit<&App::BefehlAlternativen>},
        {befehlsmenue::Gemeinsam::Berechnung, befehlsmenue::kAuswertung, "&Berechnung\tStrg+B", "Ctrl+B", "Berechnung", false,
         Mit<&App::BefehlBerechnung>},
        {befehlsmenue::Gemeinsam::ErlaeuterungenWord, befehlsmenue::kAuswertung, "&Erläuterungen (Winword)", "", nullptr, false,
         Mit<&App::BefehlErlaeuterungen>},
        {befehlsmenue::Gemeinsam::ErlaeuterungenExcel, befehlsmenue::kAuswertung, "Erläuterungen (Excel)", "", nullptr, false,
         Mit<&App::BefehlErlaeuterungen>},
        {befehlsmenue::Gemeinsam::Abrechnungspositionen, befehlsmenue::kAuswertung, "&Erstellen Abrechnungspositionen", "", nullptr, false,
         Mit<&App::BefehlAuftrag>},
        {befehlsmenue::Gemeinsam::Gebuehrenvorschlag, befehlsmenue::kAuswertung, "&Gebührenvorschlag", "", nullptr, false,
         Mit<&App::BefehlAuftrag>},
        {befehlsmenue::Gemeinsam::BerechnungAusgeben, befehlsmenue::kAuswertung, "Berechnung a&usgeben...", "", nullptr, false,
         Mit<&App::BefehlBerechnungAusgeben>},
        {befehlsmenue::Gemeinsam::Formulardruck, befehlsmenue::kDruck, "&Formulare\tStrg+D", "Ctrl+D", "Formulardruck", false,
         Mit<&App::BefehlFormulardruck>},
        {befehlsmenue::Gemeinsam::Anlageblaetter, befehlsmenue::kDruck, "&Anlageblätter...", "", nullptr, false, Mit<&App::BefehlAuftrag>},
        {befehlsmenue::Gemeinsam::KanzleiMandant, befehlsmenue::kOptionen, "Kanzleiangaben (&Mandant)", "", nullptr, false,
         Mit<&App::BefehlKanzleiMandant>},
        // In the main return form's menu, not in the module menu.
        {befehlsmenue::Gemeinsam::KanzleiProjekt, nullptr, "Kanzleiangaben (&Projekt)", "", nullptr, false,
         Mit<&App::BefehlKanzleiProjekt>},
        {befehlsmenue::Gemeinsam::HilfeInhalt, befehlsmenue::kHilfe, "&Inhalt", "", nullptr, false, Mit<&App::BefehlHilfe>},
        // F1 and the help search come from the host, not from the module menu.
        {befehlsmenue::Gemeinsam::Hilfe, nullptr, nullptr, "", nullptr, false, Mit<&App::BefehlHilfe>},
        {befehlsmenue::Gemeinsam::Hilfesuche, nullptr, nullptr, "", nullptr, false, Mit<&App::BefehlHilfe>},
        {befehlsmenue::Gemeinsam::Listenansicht, nullptr, nullptr, "", nullptr, false, Mit<&App::BefehlListenansicht>},
    };
    // The table holds every command in the order of the enumeration.
    static constexpr bool VollstaendigeArten() {
        std::size_t i = 0;
        for (const Art& a : kArten)
            if (static_cast<std::size_t>(a.m_Art) != i++) return false;
        return i == static_cast<std::size_t>(befehlsmenue::Gemeinsam::Listenansicht) + 1;
    }
    Bedingung m_Baum;
};
