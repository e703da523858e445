// Unlisted-share valuation of the older law: the records and the asset-and-earnings method
// ("Stuttgarter Verfahren", § 11 Abs. 2 Satz 2 BewG a.F. with R 96 ff. ErbStR 2003): the asset
// value per 100 of capital, the earnings percentage from three financial years weighted 1, 2
// and 3, the provisional common value of 68 % of (asset value + 5 × earnings percentage), the
// discount by yield, the participations added back, and the value per 100 before and after the
// 10 % reduction for a holding without influence on the management.
#include "ERBSNKSt18.h"

#include "ERBSNKSt12.h"
#include "ERBSNKSt12Rechnen.h"
#include "benvar/CTBetrag.h"

KV_DEFINE_RECORD(ERBSNKSt18Wj, 1, ERBSNKSt18Wj_LAYOUT)
KV_DEFINE_RECORD(ERBSNKSt18, 1, ERBSNKSt18_LAYOUT)

using bv::Betrag;

unsigned short ERBSNKSt18Wj::Berechnen() {
    m_Zwischensumme = Betrag(m_Einkommensminderungen) + Betrag(m_KStEinkommen) + Betrag(m_SonderAfA) + Betrag(m_Ruecklagen) +
                      Betrag(m_AfA) + Betrag(m_Verlustabzug) + Betrag(m_Veraeusserungsverluste) + Betrag(m_Vermoegensmehrungen) +
                      Betrag(m_Investitionszulagen);
    m_Betriebsergebnis = m_Zwischensumme - Betrag(m_Einkommenserhoehungen) - Betrag(m_Veraeusserungsgewinne) - Betrag(m_SolZ) -
                         Betrag(m_KStTarifbelastung) - Betrag(m_AbschlagR99Abs2);
    return 1;
}

bool ERBSNKSt18::BeforeExchange(StDataExchange* ctx) {
    if (ctx->m_Action == StDataExchange::ActionAttach) SetUseMemberList(1);
    // A share record reached again while it is being stored (a cycle of holdings) is stored by
    // the outer store.
    if (ctx->m_Action == StDataExchange::ActionStore && !bv::SpeicherSchritt::Beginnen(this)) return false;
    return true;
}

void ERBSNKSt18::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action == StDataExchange::ActionStore) bv::SpeicherSchritt::Beenden(this);
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    if (IsNew()) initMembers();
    BerechnenS1();
    if (!m_pobjERBSNKBBW1) {
        if (PtBase* db = GetDatabase()) m_pobjERBSNKBBW1 = new ERBSNKBBW1(db);
    }
    Berechnen();
}

std::string ERBSNKSt18::Bezeichnung() const {
    return m_Firmenname.IsEmpty() ? std::string("Anteilsbewertung ohne Firmennamen") : "Anteilsbewertung „" + m_Firmenname.Str() + "“";
}

unsigned short ERBSNKSt18::BerechnenS1() {
    m_KapitalBasis = m_bNennkapital == 1 ? Betrag(m_Eingezahlt) : Betrag(m_Nennkapital);
    return 1;
}

unsigned short ERBSNKSt18::BerechnenS2() {
    benvar::Status status;
    Vermoegen(status);
    return 1;
}

bool ERBSNKSt18::Vermoegen(benvar::Status& status) {
    // The company's own statement, when there is one, gives the business value at the date.
    ERBSNKSt12* st12 = nullptr;
    const int rc = m_odERBSNKSt12.Get(st12, 0);
    if (rc == kMapSetLesefehler) {
        status = benvar::Status::Error(bv::kBeteiligungLesefehler,
                                       "Die Vermögensaufstellung der Gesellschaft („" + m_Firmenname.Str() +
                                           "“) konnte nicht gelesen werden: " + m_odERBSNKSt12.GetReadError().message);
        return false;
    }
    if (rc == 0 && st12) {
        // The company's statement being computed further out holds this record: a cycle.
        bv::RechenSchritt probe(st12, "Betriebsvermögen „" + st12->m_Firmenname.Str() + "“");
        const bool gerechnet = probe.Betreten() && st12->GetStatus().ok() && !bv::RechenSchritt::KreisGemeldet(st12);
        if (gerechnet)
            m_WertBetriebsvermoegen = st12->m_BetriebsvermoegenStichtag;
        else
            status = bv::RechenSchritt::KreisGemeldet(st12) ? bv::RechenSchritt::KreisStatus(st12) : st12->GetStatus();
        m_odERBSNKSt12.Unget(st12);
        // The company's statement is only read here, not held: where the statements and shares
        // hold each other in a ring, a link kept open would keep the maps of the ring alive for
        // ever.
        bv::RingLoslassen(m_odERBSNKSt12, st12);
        if (!gerechnet) return false;
    }

    m_WertBeteiligungen = Betrag(m_WertBeteiligungen50vH) - Betrag(m_AnteilSchulden);
    m_VermoegenswertZ38 = 0;
    m_VermoegenswertZ44 = 0;
    m_Vermoegen = Betrag(m_WertBetriebsvermoegen) - Betrag(m_Firmenwert) - m_WertBeteiligungen;
    m_SummeAnteiligeSteuern = Betrag(m_AnteiligeGSt) + Betrag(m_AnteiligeKSt);
    m_AbschlagOrgantraeger = m_SummeAnteiligeSteuern * 3.4;
    m_VermoegenGekuerzt = m_Vermoegen - m_AbschlagOrgantraeger;
    double v = 0;
    if (m_KapitalBasis != 0) {
        m_VermoegenswertZ44 = m_VermoegenGekuerzt * 100 / m_KapitalBasis;
        v = m_Vermoegen * 100 / m_KapitalBasis;
        m_VermoegenswertZ38 = v;
    }
    // Rescaled by the holder's part of the assets; a holding of 0 % gives nothing to rescale by,
    // and the value stays that of the whole capital.
    const double beteiligung = Betrag(m_BeteiligungvH);
    if (m_bAusAnteile != 0 && Betrag(m_BeteiligungVermoegen) != 0 && beteiligung != 0)
        m_VermoegenswertZ38 = Betrag(m_BeteiligungVermoegen) / beteiligung * v;
    return true;
}

namespace {
// The twelve results that are marked as typed zeros when the weighted earnings are negative.
template <class Rec>
void MarkiereErgebnisse(Rec& r, unsigned short on) {
    const double* felder[] = {&r.m_AvgBetriebsergebnis,
                              &r.m_AnsatzJahresertrag,
                              &r.m_Ertragshundertsatz,
                              &r.m_Ertragshundertsatz5f,
                              &r.m_SummeZ80,
                              &r.m_Rendite,
                              &r.m_VorlGemeinerWert,
                              &r.m_VorlGemeinerWertp100,
                              &r.m_GemeinerWertp100,
                              &r.m_GemeinerWertp100Ger,
                              &r.m_GemeinerWertp100NK,
                              &r.m_GemeinerWertp100NKGer};
    for (const double* f : felder) r.SetGetippteNullFlag(static_cast<const void*>(f), on);
}
}  // namespace

unsigned short ERBSNKSt18::BerechnenS3() {
    m_objERBSNKSt18Wj1.Berechnen();
    m_objERBSNKSt18Wj2.Berechnen();
    m_objERBSNKSt18Wj3.Berechnen();
    // The later years weigh more (R 99 Abs. 3 ErbStR 2003): 1, 2 and 3 of 6.
    m_GewBetriebsergebnisWj1 = m_objERBSNKSt18Wj1.m_Betriebsergebnis;
    m_GewBetriebsergebnisWj2 = 2 * m_objERBSNKSt18Wj2.m_Betriebsergebnis;
    m_GewBetriebsergebnisWj3 = 3 * m_objERBSNKSt18Wj3.m_Betriebsergebnis;
    m_SumGewBetriebsergebnis = (m_GewBetriebsergebnisWj2 + m_GewBetriebsergebnisWj1) + m_GewBetriebsergebnisWj3;
    m_AvgBetriebsergebnis = m_SumGewBetriebsergebnis / 6;
    MarkiereErgebnisse(*this, 0);
    if (m_SumGewBetriebsergebnis < 0) {
        // A loss counts as an earning of 0, shown as typed zeros on the form.
        m_AvgBetriebsergebnis = 0;
        MarkiereErgebnisse(*this, 1);
    }
    m_AnsatzJahresertrag = m_AvgBetriebsergebnis;
    // An expected future yield replaces a higher or a zero average; a typed 0 counts as entered.
    const bool zukunftGetippt = m_ZukunftJahresertrag != 0 || GetGetippteNullFlag(static_cast<const void*>(&m_ZukunftJahresertrag));
    if (zukunftGetippt) {
        const double zukunft = Betrag(m_ZukunftJahresertrag);
        if (m_AnsatzJahresertrag > zukunft || m_AnsatzJahresertrag == 0) m_AnsatzJahresertrag = zukunft;
    }
    double e = 0;
    m_Ertragshundertsatz = 0;
    if (m_KapitalBasis != 0) {
        e = m_AnsatzJahresertrag * 100 / m_KapitalBasis;
        m_Ertragshundertsatz = e;
    }
    const double beteiligung = Betrag(m_BeteiligungvH);
    if (m_bAusAnteile != 0 && Betrag(m_BeteiligungErtrag) != 0 && beteiligung != 0)
        m_Ertragshundertsatz = Betrag(m_BeteiligungErtrag) / beteiligung * e;
    return 1;
}

unsigned short ERBSNKSt18::BerechnenS4() {
    m_Ertragshundertsatz5f = m_Ertragshundertsatz * 5;
    m_Rendite = 0;
    const double summe = m_Ertragshundertsatz5f + m_VermoegenswertZ38;
    m_SummeZ80 = summe > 0 ? summe : 0;
    m_VorlGemeinerWert = m_SummeZ80 * 0.68;
    if (m_VermoegenswertZ38 != 0) m_Rendite = m_Ertragshundertsatz * 100 / m_VermoegenswertZ38;
    m_AbschlagvH = GetAbschlagvH();
    m_Abschlag = m_VorlGemeinerWert * m_AbschlagvH / 100;
    m_VorlGemeinerWertp100 = m_VorlGemeinerWert - m_Abschlag;
    m_Beteiligungsbesitz = 0;
    if (m_KapitalBasis != 0) m_Beteiligungsbesitz = m_WertBeteiligungen * 100 / m_KapitalBasis;
    m_GemeinerWertp100 = m_VorlGemeinerWertp100 + m_Beteiligungsbesitz;
    if (m_bKomplementaer != 0) m_GemeinerWertp100 = m_VermoegenswertZ38;
    if (antwort::Ja<&ERBSNKSt18::m_bHolding>(*this))
        m_GemeinerWertp100 = m_VermoegenswertZ44;  // the holding value stands over the partner value
    m_GemeinerWertp100Ger = CTBetrag(m_GemeinerWertp100).dAbRunden(0);
    m_Abschlag10vHZ91 = m_GemeinerWertp100 * 0.1;
    m_GemeinerWertp100NK = m_GemeinerWertp100 - m_Abschlag10vHZ91;
    m_GemeinerWertp100NKGer = CTBetrag(m_GemeinerWertp100NK).dAbRunden(0);
    return 1;
}

double ERBSNKSt18::GetAbschlagvH() {
    if (m_VorlGemeinerWert == 0) return 0;
    // Discount by yield: 30 % below a yield of 0.45, three points less for every further 0.45,
    // none from 4.5 on.
    static const struct {
        int schwelle;
        double vH;
    } kStufen[] = {{0, 30}, {45, 27}, {90, 24}, {135, 21}, {180, 18}, {225, 15}, {270, 12}, {315, 9}, {360, 6}, {405, 3}, {450, 0}};
    const double x = m_Rendite * 100;
    double r = 30;
    for (const auto& s : kStufen) {
        if (static_cast<double>(s.schwelle) > x) break;
        r = s.vH;
    }
    return r;
}

double ERBSNKSt18::ItemWert() const {
    double wert = 0;
    using gespeichert::ErmittlungAnteil;
    // A method or capital not chosen, or a damaged word, gives no value: the form and the
    // declaration's check name it.
    switch (wahl::Lies(m_ArtDerErmittlung).value_or(ErmittlungAnteil::Offen)) {
        case ErmittlungAnteil::GemeinerWert:
            wert = Betrag(m_GemeinerWertZ27) * Betrag(m_Nennkapital) / 100;
            break;
        case ErmittlungAnteil::Kapitalbetrag:
            if (wahl::Ist(m_bAnsatz, gespeichert::AnsatzKapital::Eingezahlt))
                wert = Betrag(m_Eingezahlt);
            else if (wahl::Ist(m_bAnsatz, gespeichert::AnsatzKapital::Nennkapital))
                wert = Betrag(m_Nennkapital);
            break;
        case ErmittlungAnteil::Stuttgart:
            // A holding with influence on the management keeps the value before the 10 % reduction.
            wert = (antwort::Ja<&ERBSNKSt18::m_bAnteilEinflussGf>(*this) ? m_GemeinerWertp100Ger : m_GemeinerWertp100NKGer) *
                   Betrag(m_Nennkapital) / 100;
            break;
        default:
            break;
    }
    const double beteiligung = Betrag(m_BeteiligungvH);
    if (beteiligung != 0) wert = beteiligung / 100 * wert;
    return wert;
}

unsigned short ERBSNKSt18::Berechnen() {
    m_Status = benvar::Status::Ok();
    bv::RechenSchritt schritt(this, Bezeichnung());
    if (!schritt.Betreten()) {
        m_Status = bv::RechenSchritt::KreisStatus(this);
        return 0;
    }
    BerechnenS1();
    benvar::Status status;
    if (!Vermoegen(status)) {
        // A value from a broken chain of holdings is no value: nothing reaches the item.
        m_Status = status;
        return 0;
    }
    unsigned short ergebnis = 0;
    if (BerechnenS3() != 0) {
        BerechnenS4();
        ergebnis = 1;
    }

    ERBVermoegensgegenstand* item = nullptr;
    const int rc = m_odERBVermoegensgegenstand.Get(item, 0);
    if (rc == kMapSetLesefehler) {
        m_Status = benvar::Status::Error(bv::kBeteiligungLesefehler,
                                         "Der Vermögensgegenstand der " + Bezeichnung() +
                                             " konnte nicht gelesen werden: " + m_odERBVermoegensgegenstand.GetReadError().message);
        return 0;
    }
    if (rc == 0 && item) {
        item->m_Wert = ItemWert();
        item->Calc(m_pVerteilungsLauf);
        m_odERBVermoegensgegenstand.Unget(item);
    }
    return ergebnis;
}
